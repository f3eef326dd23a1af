// The design's method: capacity and reinforcement from the contour, the usages and the verdict.
#include "core/methods/design_method.h"

#include <cmath>

namespace zarkelon {

void ComputeCapacity(const JobInputs& job, const ContourProps& p, DesignResult& result) {
    const double K = job.Rbt * job.h0;
    const double D1 = 1 / p.u - p.ex / p.Wy1;
    const double D2 = 1 / p.u + p.ex / p.Wy2;
    const double E = std::fabs(p.ey) / p.Wx;
    const double G = job.position == kPositionCorner ? K / std::fabs(D1) : K / (std::fabs(D1) + E);
    const double H = K / (E + std::fabs(D2));
    // The smaller candidate; on a tie or a not-a-number comparison, H.
    result.Fult = G < H ? G : H;
    result.Fb = K * p.u;
    result.AswMax = result.Fb / kReinforcementFactor / job.Rsw;
    result.AswMaxIntensity = result.AswMax / p.u / job.h0;
    const double required = result.Fb * (job.F / result.Fult - 1) / kReinforcementFactor / job.Rsw;
    const double minimum = kMinimumShare * result.AswMax;
    result.AswRec = (minimum > required && required > 0) ? minimum : required;
    result.AswRecIntensity = result.AswRec / p.u / job.h0;
}

bool GivesRecommendation(double Fult, double F, double AswRec) {
    return 2 * Fult > F && AswRec > 0;
}

Verdict DesignVerdict(const JobInputs& job, double Fult, double usage, double usageMax) {
    if (!IsInputComplete(job)) return Verdict::None;
    // A NaN or infinite input, or a negative resistance, makes every figure meaningless,
    // however plausible it looks (a negative Rsw gives a negative area).
    if (HasInvalidInput(job)) return Verdict::None;
    // Nor is a slab judged whose column stands beyond its edge, or that has no depth.
    if (!GeometryFaults(job).empty()) return Verdict::None;
    if (!std::isfinite(Fult) || !(Fult > 0)) return Verdict::None;
    if (!std::isfinite(usage) || usage < 0) return Verdict::None;
    if (usage <= 100) return Verdict::Ok;
    if (usageMax <= 100) return Verdict::Reinforce;
    return Verdict::Fail;
}

std::optional<DesignResult> CheckByDesign(const JobInputs& job) {
    DesignResult result;
    if (!ComputeContour(job, result.contour)) return std::nullopt;
    ComputeCapacity(job, result.contour, result);
    result.usage = job.F * 100 / result.Fult;
    result.usageMax = job.F * 100 / result.Fult * 0.5;
    result.showsRecommendation = GivesRecommendation(result.Fult, job.F, result.AswRec);
    result.verdict = DesignVerdict(job, result.Fult, result.usage, result.usageMax);
    return result;
}

}  // namespace zarkelon
