// The one record of the job being edited: its inputs, the display options, the results flag and
// the design's result as Calculate left it.
#pragma once

#include "core/job_inputs.h"
#include "core/methods/design_method.h"

namespace zarkelon {

struct JobRecord : JobInputs {
    // Display options.
    bool detailedOutput = false;
    bool pyramidView = false;
    // The last change of position came from the pyramid shown, not from a geometry dialog, so
    // the section may not suit the new position; a geometry dialog's OK, a loaded entry and a
    // reset clear it.
    bool positionFromPyramid = false;

    // Set only by a completed Calculate; cleared by every accepted input change, which leaves
    // the result of the last Calculate in place, unshown.
    bool resultsValid = false;

    // The result of the last Calculate, whole: the contour, Fult, Fb, AswMax, AswMaxIntensity,
    // AswRec, AswRecIntensity, the usages, whether the recommendation is given and the verdict.
    DesignResult result;
};

// Zeroes the geometry and loads, restores the default materials and slab kind and clears
// resultsValid and positionFromPyramid. Position, title, the display options and the stored
// result are kept.
void ResetJobInputs(JobRecord& job);

// The Calculate command's logic: refuses incomplete inputs silently; otherwise runs the
// design's method on the position and, for one of the four, stores its result and sets
// resultsValid. Returns true when the view must be repainted (complete inputs, whether or not
// the position was one of the four).
bool Calculate(JobRecord& job);

// What Calculate would store for these inputs: the design's result of complete inputs of
// positions 1 to 4, none for any others.
std::optional<DesignResult> CalculatedResult(const JobInputs& job);

}  // namespace zarkelon
