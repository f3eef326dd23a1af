// What the four plans share: the page-to-device transform, the pens, the colours, the scale
// rule and the placed column section.
#include "diagrams/diagram_conventions.h"

#include <algorithm>
#include <array>

namespace zarkelon {

namespace {

struct PlanPenStyle {
    PenStyle style;
    int width;  // page units
    Rgb colour;
};

// Indexed by PlanPen.
constexpr std::array<PlanPenStyle, 9> kPlanPens = {{
    {PenStyle::Solid, 3, kBlack},
    {PenStyle::Dash, 1, kBlack},
    {PenStyle::DashDot, 1, kBlack},
    {PenStyle::Solid, 4, kLoadRed},
    {PenStyle::Solid, 2, kLoadRed},
    {PenStyle::Solid, 1, kLoadRed},
    {PenStyle::Solid, 2, kDimensionColour},
    {PenStyle::Solid, 1, kBlue},
    {PenStyle::Dash, 2, kBlack},
}};

}  // namespace

DiagramTransform PrintTransform(float printScaleX, float printScaleY, int printDpiX,
                                int printDpiY) {
    return DiagramTransform{printScaleX, printScaleY, printDpiX, static_cast<int>(0.8 * printDpiY)};
}

// The style and colour come straight from the table row at the enumerator's position, so a new
// PlanPen needs its row at the same index.
Pen MakePlanPen(PlanPen which, const DiagramTransform& transform) {
    const PlanPenStyle& entry = kPlanPens[static_cast<std::size_t>(which)];
    // Truncation drops the fraction: a 3-unit pen at scaleY 6.25 gives 18, and a 1-unit pen at a
    // scale below 1 gives 0.
    const int width = static_cast<int>(static_cast<double>(transform.scaleY) * entry.width);
    return Pen{entry.style, width, entry.colour};
}

double PlanScale(double wx, double wy) {
    // The smaller ratio keeps both directions inside the box: 100 by 100 cm gives min(8, 6) · 0.45
    // = 2.7 units per cm, so 270 units each way.
    return 0.45 * std::min(800.0 / wx, 600.0 / wy);
}

ColumnFrame ColumnFrame::Scaled(double s, double a, double b, double h0) {
    ColumnFrame frame;
    frame.s = s;
    frame.A = a * s;
    frame.B = b * s;
    frame.Hh = h0 * s / 2;
    return frame;
}

// Needs A and B from Scaled first; page y grows downwards, so D lies below T.
void ColumnFrame::PlaceAt(double left, double top) {
    L = left;
    T = top;
    R = L + B;
    D = T + A;
    cx = L + B / 2;
    cy = T + A / 2;
}

}  // namespace zarkelon
