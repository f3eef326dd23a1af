// Which results the page shows, decided once for every reader.
#include "report/shown_results.h"

#include "core/units.h"

namespace zarkelon {

// With no result nothing shows. With one, the two recommendation figures also need the flag that
// WhatThePageShows took from the result; the others need nothing more.
bool ShownResults::Shows(ResultFigure figure) const {
    if (result == nullptr) return false;
    if (figure == ResultFigure::AswRec || figure == ResultFigure::AswRecIntensity)
        return recommendation;
    return true;
}

// Does not ask Shows: for a result without a recommendation it still returns that result's AswRec,
// so callers ask Shows first. The 0 for a null result is a filler, not a figure.
double ShownResults::Value(ResultFigure figure) const {
    if (result == nullptr) return 0;
    switch (figure) {
        case ResultFigure::Fult:
            return ToTonnes(result->Fult);
        case ResultFigure::Usage:
            return result->usage;
        case ResultFigure::UsageMax:
            return result->usageMax;
        case ResultFigure::AswMax:
            return result->AswMax;
        case ResultFigure::AswMaxIntensity:
            return ToPerSquareMetre(result->AswMaxIntensity);
        case ResultFigure::AswRec:
            return result->AswRec;
        case ResultFigure::AswRecIntensity:
            return ToPerSquareMetre(result->AswRecIntensity);
    }
    return 0;
}

ShownResults WhatThePageShows(const JobInputs& inputs, const DesignResult* result) {
    ShownResults shown;
    if (result == nullptr || !HasGeometry(inputs)) return shown;
    shown.result = result;
    shown.recommendation = result->showsRecommendation;
    shown.verdict = result->verdict != Verdict::None;
    return shown;
}

ShownResults WhatThePageShows(const JobRecord& job) {
    // Passes a pointer into `job`, not a copy, so the job record must outlive the returned
    // ShownResults.
    return WhatThePageShows(job, job.resultsValid ? &job.result : nullptr);
}

}  // namespace zarkelon
