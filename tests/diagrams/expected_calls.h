// Tables of expected drawing calls for the plan tests, and how they are compared.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "surface/recording_surface.h"

namespace zarkelon::testing {

// The pens as the drawing conventions define them, on screen.
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kViolet{100, 0, 255};
inline constexpr Pen kOutline{PenStyle::Solid, 3, kBlack};
inline constexpr Pen kContour{PenStyle::Dash, 1, kBlack};
inline constexpr Pen kAxis{PenStyle::DashDot, 1, kBlack};
inline constexpr Pen kHeavy{PenStyle::Solid, 4, kRed};
inline constexpr Pen kMedium{PenStyle::Solid, 2, kRed};
inline constexpr Pen kLight{PenStyle::Solid, 1, kRed};
inline constexpr Pen kDimension{PenStyle::Solid, 2, kViolet};

// A coordinate that is a whole number in exact arithmetic: after truncation toward zero it
// may come out one unit lower, depending on the order of the floating-point operations.
// Tagged by a large offset; drawings in these tests never reach it.
inline constexpr int kWholeTag = 1'000'000;
constexpr int W(int whole) {
    return whole + kWholeTag;
}

struct Expected {
    CallKind kind;
    std::vector<int> args;
    Pen pen{};         // not compared for text
    std::string text;  // TextOut only
};

inline Expected Rect(std::vector<int> box, Pen pen) {
    return {CallKind::Rectangle, std::move(box), pen, {}};
}
inline Expected Oval(std::vector<int> box, Pen pen) {
    return {CallKind::Ellipse, std::move(box), pen, {}};
}
inline Expected Poly(std::vector<int> points, Pen pen) {
    return {CallKind::Polygon, std::move(points), pen, {}};
}
inline Expected Move(int x, int y, Pen pen) {
    return {CallKind::MoveTo, {x, y}, pen, {}};
}
inline Expected Line(int x, int y, Pen pen) {
    return {CallKind::LineTo, {x, y}, pen, {}};
}
inline Expected Text(std::string text, int x, int y) {
    return {CallKind::TextOut, {x, y}, {}, std::move(text)};
}

// Every y in the table moved by dy (the title's offset).
std::vector<Expected> ShiftedDown(std::vector<Expected> calls, int dy);

// Compares the recorded drawing calls with the table, call by call: kind, integer arguments
// (a W(n) argument accepts n or n - 1),
// the pen of shapes and lines, and the text. Also checks the state every element is drawn
// in: the column, the ring and the dot on the entry brush, arrowheads on the red brush; the
// load labels red, left-aligned, on the entry background; "x0", "x1" and "y0" violet and
// centred on the entry background; the column's labels violet, left-aligned, transparent.
void ExpectDrawing(const RecordingSurface& surface, const std::vector<Expected>& expected,
                   const Brush& entryBrush = Brush{}, BkMode entryBkMode = BkMode::Opaque);

}  // namespace zarkelon::testing
