// The text lines of the result page: which lines, their texts, colours and places.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/job_record.h"
#include "report/list_context.h"
#include "surface/rgb.h"

namespace zarkelon {

enum class PageLineId {
    Title,
    Materials,
    Geometry,
    Loads,
    Incomplete,
    Fult,
    Usage,
    UsageMax,
    AswMax,
    AswMaxIntensity,
    AswRec,
    AswRecIntensity,
    Verdict,
    // The hints of the screen page, which tell what to do next (HintLines).
    MissingInputs,
    ListHint,
    InputsChanged,
    EntryNumber,
    InvalidInputs,  // or a geometry no slab can have: why there is no verdict
    PositionFromPyramid,
};

// One line of the page, placed in logical page units (screen pixels, y down, the text's
// top-left corner at x, y). The title offset m is already included in y.
struct PageLine {
    PageLineId id;
    std::string text;  // UTF-8
    Rgb colour;
    int x = 0;
    int y = 0;
};

// 30 when the page has a title line, else 0: everything below the title moves down by it.
int TitleOffset(const JobInputs& job);

// The single line texts. Each is cut at 150 characters, except the title, which is the
// job's title unchanged.
std::string MaterialsLine(const JobInputs& job);
std::string GeometryLine(const JobInputs& job);  // empty outside positions 1 to 4
std::string LoadsLine(const JobInputs& job);
std::string FultLine(const JobRecord& job);
std::string UsageLine(const JobRecord& job);
std::string UsageMaxLine(const JobRecord& job);
std::string AswMaxLine(const JobRecord& job);
std::string AswMaxIntensityLine(const JobRecord& job);
std::string AswRecLine(const JobRecord& job);
std::string AswRecIntensityLine(const JobRecord& job);
inline constexpr const char* kIncompleteText = "Ввод не завершен!";

// The lines above the plan: title, materials, geometry, loads and the incomplete-input line,
// each under its condition.
std::vector<PageLine> InputLines(const JobRecord& job);

// The lines below the plan, drawn only when HasGeometry holds: the lines of the figures that
// WhatThePageShows shows (none unless resultsValid; the recommendation lines only where the
// result gives the recommendation), each from the job's result.
std::vector<PageLine> ResultLines(const JobRecord& job);

// The verdict line follows the result lines when they are shown and the result has a verdict;
// in the verdict's colour, at (7, m + 605), between the recommendation's intensity line and the
// listing's header.
bool ShowsVerdict(const JobRecord& job);
std::vector<PageLine> VerdictLines(const JobRecord& job);  // the verdict line, or none
// In the verdict's place, the line that says why an input keeps the job from having one (the
// hint InvalidInputs), or none: what the printout shows of the hints, so that a printed page
// without a verdict says why.
std::vector<PageLine> NoVerdictLines(const JobRecord& job);

// Every line in production order: the input lines, then, unless HasGeometry fails, the
// result lines and the verdict.
std::vector<PageLine> PageLines(const JobRecord& job);

// The ids of InputLines, ResultLines and PageLines, in the same order, without making the
// texts: the lines are made from these lists, so a reader of the ids (the CSV's result
// columns) always agrees with the page.
std::vector<PageLineId> InputLineIds(const JobRecord& job);
std::vector<PageLineId> ResultLineIds(const JobRecord& job);
std::vector<PageLineId> PageLineIds(const JobRecord& job);

// The hints that the screen page adds to the lines above, in grey, on rows that none of those
// lines takes when the hint is shown: with incomplete inputs, what is missing (7, m + 470)
// and, when the list holds entries and none is loaded, how to reach them (7, m + 500); with
// complete inputs of one of the four positions but no valid results (a dialog's OK cleared
// them), to press Calculate (350, m + 440, the incomplete-input line's place); and, while the
// job is a loaded entry of the list, its number there, lighter, at the top right beyond the
// page's 800 units (820, 7); and, for an input that InvalidInputs finds or a geometry that
// GeometryFaults finds, which it is and that no verdict is given (7, m + 605, the verdict's place,
// which it then leaves free); and, while the results are not valid after the pyramid chosen gave
// the job its position, to check the section (7, m + 530, below the other hints). The printout
// shows none of them.
std::vector<PageLineId> HintLineIds(const JobRecord& job, const ListContext& list);
std::vector<PageLine> HintLines(const JobRecord& job, const ListContext& list);

}  // namespace zarkelon
