// The program's own method: the design punching contour, the permissible force at the load's
// eccentricity, the reinforcement, the two usages and the verdict, as one result.
#pragma once

#include <optional>

#include "core/contour.h"
#include "core/job_inputs.h"
#include "core/methods/method.h"

namespace zarkelon {

inline constexpr double kReinforcementFactor = 0.8;  // Rsw is counted at 0.8
inline constexpr double kMinimumShare = 0.25;        // of AswMax, for a positive recommendation

// Everything the design's method works out for one job, in internal units; nothing else is
// computed from the inputs by whoever shows it.
struct DesignResult {
    CheckMethod method = CheckMethod::Design;
    ContourProps contour;  // the contour of the job's position

    double Fult = 0;             // kgf
    double Fb = 0;               // kgf
    double AswMax = 0;           // cm²
    double AswMaxIntensity = 0;  // cm²/cm²
    double AswRec = 0;           // cm²
    double AswRecIntensity = 0;  // cm²/cm²

    // The usages of the usage lines, in per cent: F over Fult, and F over twice Fult, the
    // capacity with the most transverse reinforcement that may be counted.
    double usage = 0;
    double usageMax = 0;

    // The recommendation is given (GivesRecommendation): where reinforcement can make the
    // slab hold and a positive area is asked for.
    bool showsRecommendation = false;

    Verdict verdict = Verdict::None;

    CheckOutcome Outcome() const { return {method, usage, verdict}; }
};

// The recommendation is given: 2·Fult > F and AswRec > 0, both strict.
bool GivesRecommendation(double Fult, double F, double AswRec);

// Writes Fult, Fb, AswMax, AswMaxIntensity, AswRec and AswRecIntensity into `result` from the
// contour `props`. Reads position (the symmetric corner drops the |ey|/Wx term of one
// candidate), h0, Rbt, Rsw and F. No division is guarded.
void ComputeCapacity(const JobInputs& job, const ContourProps& props, DesignResult& result);

// The verdict of figures for these inputs: None for incomplete inputs, an input InvalidInputs
// finds, a geometry GeometryFaults finds, a Fult that is no finite positive force (h0 = 0, F = 0
// with a moment, a negative h0 or Rbt) or a usage that is no finite share of it (F < 0); otherwise
// Ok when `usage` is at most 100 %, Reinforce when `usageMax` is, else Fail. The bounds fall on the
// usages as computed, before any rounding.
Verdict DesignVerdict(const JobInputs& job, double Fult, double usage, double usageMax);

// The design's method on the inputs, whatever they are: the contour of the position, the
// capacity, the usages, whether the recommendation is given, and the verdict. None outside
// positions 1 to 4, which have no contour.
std::optional<DesignResult> CheckByDesign(const JobInputs& job);

}  // namespace zarkelon
