// The current code's check as lines of text in SI: its inputs, each step with its formula and
// figures, the governing contour, the verdict, the bars and their rows, for the window of the
// check, its printed page and the text report alike.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "core/job_inputs.h"
#include "core/methods/sp63_method.h"
#include "surface/rgb.h"

namespace zarkelon {

// What a line of the check is: its kind tells where it stands and how it is drawn.
enum class Sp63LineKind {
    Heading,  // the check's name and γb1
    Inputs,   // the job's inputs in SI
    Contour,  // a contour's name
    Step,     // a formula with its figures, under its contour
    Governs,  // which contour governs, and the usage
    Verdict,  // in the verdict's colour
    Bars,     // the bars and their rows
    Note,     // a remark (a foundation mat's load), or why there is no result
};

struct Sp63Line {
    Sp63LineKind kind;
    std::string text;  // UTF-8, one line
    Rgb colour;        // black but for the verdict
};

// The lines of the check of `job`, checked or refused (CheckBySp63).
std::vector<Sp63Line> Sp63Lines(const JobInputs& job,
                                const std::variant<Sp63Result, Sp63Refusal>& checked);

// The code's verdict as the CSV writes it: "ok", "reinforce", "fail"; empty for none.
const char* Sp63VerdictCode(Verdict verdict);

// The verdict in the summary's words, as the design's: "обеспечена", "нужна арматура",
// "не обеспечена"; empty for none.
const char* Sp63VerdictShortText(Verdict verdict);

// The contour's shape as the CSV writes it: "closed", "open".
const char* Sp63ShapeCode(Sp63Shape shape);

}  // namespace zarkelon
