// The current code's check as one printed page: a title line with the job's title, the check's
// lines wrapped to the page's width and the plan below them, for the check's window, its
// printout and its PDF alike.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/job_inputs.h"
#include "core/methods/sp63_method.h"
#include "diagrams/diagram_conventions.h"
#include "diagrams/sp63_plan.h"
#include "surface/surface.h"

namespace zarkelon {

// The page's area in page units (screen pixels): a sheet of A4 within margins of 15 mm.
inline constexpr int kSp63PageWidth = 680;
inline constexpr int kSp63PageHeight = 1000;
// The distance of two lines, and the longest line in characters, which the page's font sets
// within its width.
inline constexpr int kSp63LineHeight = 18;
inline constexpr std::size_t kSp63LineColumns = 92;
// A formula's lines stand in from their contour's name; a wrapped line's rest stands in more.
inline constexpr int kSp63StepIndent = 16;
inline constexpr int kSp63WrapIndent = 24;
// The plan is at most this high; it takes the page's width.
inline constexpr int kSp63PlanMostHeight = 460;

struct Sp63PageLine {
    int x = 0;  // page units
    int y = 0;  // the line's top
    std::string text;
    Rgb colour = kBlack;
};

struct Sp63PageLayout {
    std::vector<Sp63PageLine> lines;  // the title (blue) first when the job has one
    std::optional<PlanBox> plan;      // where the plan stands; none without a result
};

// `text` cut at spaces into pieces of at most `columns` characters (a word longer than that
// stands alone, cut where it must be); the spaces at the cuts are dropped. A cut after a comma
// or a semicolon is taken where one lies in the piece's second half, else the last space.
std::vector<std::string> WrapText(const std::string& text, std::size_t columns);

// The page of the check: the title at the top in blue when the job has one, 30 units above
// the rest; the lines of Sp63Lines one under another, wrapped at kSp63LineColumns characters,
// a formula's lines in by kSp63StepIndent and a wrapped line's rest by kSp63WrapIndent more;
// then, with a result, the plan's box across the page from 20 units under the last line, as
// high as the page has room for, kSp63PlanMostHeight at most.
Sp63PageLayout LayOutSp63Page(const JobInputs& job,
                              const std::variant<Sp63Result, Sp63Refusal>& checked);

// Draws the page of the check of `job` with the factor γb1 on the surface: a page point (x, y)
// lands at (offsetX + T(x·scaleX), offsetY + T(y·scaleY)), T truncating toward zero, the
// identity on screen. On return the text colour is black and the surface has its entry pen and
// brush.
void DrawSp63Page(Surface& surface, const DiagramTransform& transform, const JobInputs& job,
                  double gammaB1);

}  // namespace zarkelon
