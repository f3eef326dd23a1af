// Defaults and completeness tests of a job's inputs, and the Calculate command.
#include "core/job_record.h"

#include <cmath>

namespace zarkelon {

void ResetJobInputs(JobRecord& job) {
    job.h0 = 0;
    job.a = 0;
    job.b = 0;
    job.x0 = 0;
    job.x1 = 0;
    job.y0 = 0;
    job.F = 0;
    job.Mz = 0;
    job.My = 0;
    job.resultsValid = false;
    job.positionFromPyramid = false;
    job.hasCapital = 0;
    job.slabKind = kSlabFloor;
    job.Rbt = kDefaultRbt;
    job.Rsw = kDefaultRsw;
}

bool HasGeometry(const JobInputs& job) {
    return (job.b != 0 || job.position == kPositionCorner) && job.a != 0;
}

namespace {

bool HasLoad(const JobInputs& job) {
    return job.F != 0 || job.Mz != 0 || job.My != 0;
}

}  // namespace

bool IsInputComplete(const JobInputs& job) {
    return HasGeometry(job) && HasLoad(job) && job.Rbt != 0 && job.Rsw != 0;
}

std::vector<MissingInput> MissingInputs(const JobInputs& job) {
    std::vector<MissingInput> missing;
    if (!HasGeometry(job)) missing.push_back(MissingInput::Geometry);
    if (!HasLoad(job)) missing.push_back(MissingInput::Loads);
    if (job.Rbt == 0) missing.push_back(MissingInput::Rbt);
    if (job.Rsw == 0) missing.push_back(MissingInput::Rsw);
    return missing;
}

namespace {

// Calls `invalid` with each input InvalidInputs finds, in its order.
template <typename Visit>
void VisitInvalidInputs(const JobInputs& job, Visit invalid) {
    using I = InvalidInput;
    const bool edge = job.position == kPositionEdge;
    const bool corner = job.position == kPositionCorner;
    const bool asym = job.position == kPositionAsymCorner;
    if (job.position != kPositionMiddle && !edge && !corner && !asym) return;
    struct Used {
        InvalidInput input;
        double value;
        bool used;
        bool resistance;
    };
    const Used inputs[] = {
        {I::a, job.a, true, false},
        {I::b, job.b, !corner, false},
        {I::h0, job.h0, true, false},
        {I::x0, job.x0, edge || corner || asym, false},
        {I::x1, job.x1, edge || corner, false},
        {I::y0, job.y0, asym, false},
        {I::F, job.F, true, false},
        {I::Mz, job.Mz, true, false},
        {I::My, job.My, true, false},
        {I::Rbt, job.Rbt, true, true},
        {I::Rsw, job.Rsw, true, true},
    };
    for (const Used& input : inputs) {
        if (!input.used) continue;
        if (!std::isfinite(input.value) || (input.resistance && input.value < 0))
            invalid(input.input);
    }
}

}  // namespace

std::vector<InvalidInput> InvalidInputs(const JobInputs& job) {
    std::vector<InvalidInput> invalid;
    VisitInvalidInputs(job, [&invalid](InvalidInput input) { invalid.push_back(input); });
    return invalid;
}

bool HasInvalidInput(const JobInputs& job) {
    bool any = false;
    VisitInvalidInputs(job, [&any](InvalidInput) { any = true; });
    return any;
}

std::vector<GeometryFault> GeometryFaults(const JobInputs& job) {
    std::vector<GeometryFault> faults;
    const bool edge = job.position == kPositionEdge;
    const bool corner = job.position == kPositionCorner;
    const bool asym = job.position == kPositionAsymCorner;
    if ((job.position != kPositionMiddle && !edge && !corner && !asym) || !IsInputComplete(job) ||
        HasInvalidInput(job))
        return faults;
    if (!(job.h0 > 0)) faults.push_back(GeometryFault::h0);
    if ((edge || corner || asym) && job.x0 < GeometryLimit(job, GeometryFault::x0))
        faults.push_back(GeometryFault::x0);
    if (asym && job.y0 < GeometryLimit(job, GeometryFault::y0)) faults.push_back(GeometryFault::y0);
    // Without a capital x1 is x0, which the face's rule has judged.
    if ((edge || corner) && job.hasCapital != 0 && job.x1 < 0) faults.push_back(GeometryFault::x1);
    return faults;
}

double GeometryLimit(const JobInputs& job, GeometryFault fault) {
    switch (fault) {
        case GeometryFault::x0:
            return (job.position == kPositionCorner ? job.a : job.b) / 2;
        case GeometryFault::y0:
            return job.a / 2;
        case GeometryFault::h0:
        case GeometryFault::x1:
            break;
    }
    return 0;
}

bool HasNoVerdictInput(const JobInputs& job) {
    return HasInvalidInput(job) || !GeometryFaults(job).empty();
}

std::optional<DesignResult> CalculatedResult(const JobInputs& job) {
    if (!IsInputComplete(job)) return std::nullopt;
    return CheckByDesign(job);
}

bool Calculate(JobRecord& job) {
    if (!IsInputComplete(job)) return false;
    if (std::optional<DesignResult> result = CheckByDesign(job)) {
        job.result = *result;
        job.resultsValid = true;
    }
    return true;
}

}  // namespace zarkelon
