// Which of the design's results the page shows, and their figures in the units the page writes
// them in: the one rule that the page's lines, the CSV's columns and the summary's cells follow.
#pragma once

#include <array>

#include "core/job_record.h"

namespace zarkelon {

// The figures of the result lines, in the page's order.
enum class ResultFigure { Fult, Usage, UsageMax, AswMax, AswMaxIntensity, AswRec, AswRecIntensity };
inline constexpr std::array<ResultFigure, 7> kResultFigures = {
    ResultFigure::Fult,
    ResultFigure::Usage,
    ResultFigure::UsageMax,
    ResultFigure::AswMax,
    ResultFigure::AswMaxIntensity,
    ResultFigure::AswRec,
    ResultFigure::AswRecIntensity,
};

// What the page shows of a job. The result lines are shown for a result to show (a job whose
// Calculate result is valid) of inputs with a geometry, which the plan and the lines stand
// under; the recommendation's two of them where the result gives it; the verdict where the
// result has one.
struct ShownResults {
    const DesignResult* result = nullptr;  // the result shown; null when the page shows none
    bool recommendation = false;
    bool verdict = false;

    bool Shows(ResultFigure figure) const;
    // The figure as the page writes it: Fult in tonnes, the usages in per cent, the areas in
    // cm², the intensities in cm²/m². Meaningful only where Shows.
    double Value(ResultFigure figure) const;
};

// `result` is the result to show, null when there is none (not calculated, or cleared by a
// change of the inputs); it outlives what this returns.
ShownResults WhatThePageShows(const JobInputs& inputs, const DesignResult* result);

// Of the job record: its result while resultsValid.
ShownResults WhatThePageShows(const JobRecord& job);

}  // namespace zarkelon
