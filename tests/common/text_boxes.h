// Where a drawing's texts stand, read back from a recording surface's log: each text's box as
// the surface measures it, and what overprints what: two boxes that overlap, a line drawn
// through a box, a box past the page's sides.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "surface/recording_surface.h"

namespace zarkelon::testing {

struct TextBox {
    std::string text;
    int left, top, right, bottom;  // device units; right and bottom exclusive
};

using TextMeasure = std::function<TextExtent(std::string_view)>;

// The boxes of the texts drawn among `calls`, placed by their alignment and viewport origin
// and measured by `measure`; empty texts draw nothing and have none.
inline std::vector<TextBox> TextBoxes(const std::vector<RecordedCall>& calls,
                                      const TextMeasure& measure) {
    std::vector<TextBox> boxes;
    for (const RecordedCall& call : calls) {
        if (call.kind != CallKind::TextOut || call.text.empty()) continue;
        const TextExtent extent = measure(call.text);
        int left = call.args[0] + call.origin.x;
        if (call.align == TextAlign::CenterTop) left -= extent.width / 2;
        const int top = call.args[1] + call.origin.y;
        boxes.push_back({call.text, left, top, left + extent.width, top + extent.height});
    }
    return boxes;
}

struct Segment {
    int x0, y0, x1, y1;
};

// The lines drawn among `calls` along the axes: LineTo from the current position, and the four
// edges of each rectangle (its right and bottom edges on the last pixels it covers).
inline std::vector<Segment> AxisLines(const std::vector<RecordedCall>& calls) {
    std::vector<Segment> lines;
    int x = 0, y = 0;
    for (const RecordedCall& call : calls) {
        const int dx = call.origin.x, dy = call.origin.y;
        if (call.kind == CallKind::MoveTo) {
            x = call.args[0] + dx;
            y = call.args[1] + dy;
        } else if (call.kind == CallKind::LineTo) {
            const int tx = call.args[0] + dx, ty = call.args[1] + dy;
            if (tx == x || ty == y) lines.push_back({x, y, tx, ty});
            x = tx;
            y = ty;
        } else if (call.kind == CallKind::Rectangle) {
            const int l = call.args[0] + dx, t = call.args[1] + dy;
            const int r = call.args[2] + dx - 1, b = call.args[3] + dy - 1;
            lines.push_back({l, t, r, t});
            lines.push_back({l, b, r, b});
            lines.push_back({l, t, l, b});
            lines.push_back({r, t, r, b});
        }
    }
    return lines;
}

inline bool Crosses(const Segment& line, const TextBox& box) {
    const int xLow = std::min(line.x0, line.x1), xHigh = std::max(line.x0, line.x1);
    const int yLow = std::min(line.y0, line.y1), yHigh = std::max(line.y0, line.y1);
    return xLow < box.right && xHigh >= box.left && yLow < box.bottom && yHigh >= box.top;
}

inline std::string Describe(const TextBox& box) {
    return "«" + box.text + "» [" + std::to_string(box.left) + ", " + std::to_string(box.top) +
           " – " + std::to_string(box.right) + ", " + std::to_string(box.bottom) + ")";
}

// Every overprint among `boxes`: two that overlap, a line of `lines` through one, one reaching
// left of `pageLeft` or right of `pageRight`. Empty when each text keeps to its own cell.
inline std::vector<std::string> Overprints(const std::vector<TextBox>& boxes,
                                           const std::vector<Segment>& lines, int pageLeft,
                                           int pageRight) {
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const TextBox& a = boxes[i];
        if (a.left < pageLeft || a.right > pageRight)
            faults.push_back(Describe(a) + " past the page's sides");
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const TextBox& b = boxes[j];
            if (a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
                faults.push_back(Describe(a) + " over " + Describe(b));
        }
        for (const Segment& line : lines)
            if (Crosses(line, a))
                faults.push_back(Describe(a) + " crossed by the line (" + std::to_string(line.x0) +
                                 ", " + std::to_string(line.y0) + ") – (" +
                                 std::to_string(line.x1) + ", " + std::to_string(line.y1) + ")");
    }
    return faults;
}

// The calls of the last part of a page drawn from a fresh origin: what follows the last
// SetViewportOrigin(0, 0), as the report's frame is drawn over a page.
inline std::vector<RecordedCall> CallsFromLastFreshOrigin(const std::vector<RecordedCall>& calls) {
    std::size_t from = 0;
    for (std::size_t i = 0; i < calls.size(); ++i)
        if (calls[i].kind == CallKind::SetViewportOrigin && calls[i].args[0] == 0 &&
            calls[i].args[1] == 0)
            from = i;
    return {calls.begin() + static_cast<std::ptrdiff_t>(from), calls.end()};
}

}  // namespace zarkelon::testing
