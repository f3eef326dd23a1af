// Punching capacity and transverse reinforcement from the contour properties.
#pragma once

#include "core/contour.h"
#include "core/job_record.h"

namespace zarkelon {

inline constexpr double kReinforcementFactor = 0.8;  // Rsw is counted at 0.8
inline constexpr double kMinimumShare = 0.25;        // of AswMax, for a positive recommendation

// Writes Fult, Fb, AswMax, AswMaxIntensity, AswRec and AswRecIntensity into the job.
// Reads position (the symmetric corner drops the |ey|/Wx term of one candidate), h0, Rbt,
// Rsw and F. Leaves resultsValid alone. No division is guarded.
void ComputeCapacity(JobRecord& job, const ContourProps& props);

// The Calculate command's logic: refuses incomplete inputs silently; otherwise computes the
// contour of the position and the capacity and sets resultsValid. Returns true when the view
// must be repainted (complete inputs, whether or not the position was one of the four).
bool Calculate(JobRecord& job);

}  // namespace zarkelon
