// The plans mapped to paper: positions, fixed offsets and pen widths under a DiagramTransform.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "diagrams/plans.h"
#include "expected_calls.h"

namespace zarkelon {
namespace {

using namespace zarkelon::testing;

JobRecord MiddleJob() {
    JobRecord job;
    job.position = kPositionMiddle;
    job.slabKind = kSlabFloor;
    job.a = 40;
    job.b = 60;
    job.h0 = 25;
    return job;
}

// The width of the pen each kind of element is drawn with.
struct PenUse {
    CallKind kind;
    PenStyle style;
    Rgb colour;
    int width;
};

void ExpectPenWidths(const RecordingSurface& surface, const std::vector<PenUse>& uses) {
    for (const PenUse& use : uses) {
        bool seen = false;
        for (const RecordedCall& call : surface.DrawingCalls()) {
            if (call.kind != use.kind || call.pen.style != use.style ||
                call.pen.colour != use.colour) {
                continue;
            }
            seen = true;
            EXPECT_EQ(call.pen.width, use.width) << static_cast<int>(use.kind);
        }
        EXPECT_TRUE(seen) << static_cast<int>(use.kind) << " width " << use.width;
    }
}

const RecordedCall& NthOfKind(const std::vector<RecordedCall>& calls, CallKind kind, int n) {
    auto it = calls.begin();
    for (;; ++it) {
        it = std::find_if(it, calls.end(), [&](const RecordedCall& c) { return c.kind == kind; });
        if (it == calls.end() || n-- == 0) break;
    }
    if (it == calls.end()) throw std::out_of_range("no such call");
    return *it;
}

const RecordedCall& TextCall(const std::vector<RecordedCall>& calls, const std::string& text) {
    const auto it = std::find_if(calls.begin(), calls.end(),
                                 [&](const RecordedCall& c) { return c.text == text; });
    if (it == calls.end()) throw std::out_of_range(text);
    return *it;
}

TEST(PaperMapping, PrintTransformHasOneInchAndPointEightInchMargins) {
    const DiagramTransform t = PrintTransform(6.25f, 6.25f, 600, 600);
    EXPECT_EQ(t.scaleX, 6.25f);
    EXPECT_EQ(t.scaleY, 6.25f);
    EXPECT_EQ(t.offsetX, 600);
    EXPECT_EQ(t.offsetY, 480);
}

// A 600-dpi printer and a 96-dpi screen.
TEST(PaperMapping, MiddlePlanAt600DpiKeepsItsPhysicalSize) {
    RecordingSurface surface;
    DrawMiddlePlan(surface, PrintTransform(6.25f, 6.25f, 600, 600), MiddleJob(), 0);
    const auto calls = surface.DrawingCalls();
    EXPECT_EQ(NthOfKind(calls, CallKind::Rectangle, 0).args,
              (std::vector<int>{2664, 1585, 4222, 2624}));
    const Rgb red{255, 0, 0};
    ExpectPenWidths(surface, {
                                 {CallKind::Rectangle, PenStyle::Solid, kBlack, 18},
                                 {CallKind::LineTo, PenStyle::Dash, kBlack, 6},
                                 {CallKind::LineTo, PenStyle::DashDot, kBlack, 6},
                                 {CallKind::Ellipse, PenStyle::Solid, red, 6},
                                 {CallKind::Polygon, PenStyle::Solid, red, 6},
                                 {CallKind::LineTo, PenStyle::Solid, kViolet, 12},
                             });
    // Lines 0-3 are the contour, 4-5 the centre lines, then the cross and the two shafts.
    EXPECT_EQ(NthOfKind(calls, CallKind::LineTo, 6).pen.width, 12);
    EXPECT_EQ(NthOfKind(calls, CallKind::LineTo, 7).pen.width, 12);
    EXPECT_EQ(NthOfKind(calls, CallKind::LineTo, 8).pen.width, 25);
    EXPECT_EQ(NthOfKind(calls, CallKind::LineTo, 9).pen.width, 25);
}

// With unequal scales every horizontal offset follows scaleX and every vertical one scaleY;
// load-symbol and label offsets are cut to whole pixels before they are added, the 3-unit
// gap of the dimension lines is not; pen widths follow scaleY alone. By hand, for the middle
// example (L = 330.38…, T = 176.92…, R = 579.62…, D = 343.08…, centre (455, 260)) under
// x → 1.5·x + 10, y → 1.25·y + 20.
TEST(PaperMapping, UnequalScalesMapEachDirectionByItsOwnFactor) {
    RecordingSurface surface;
    DrawMiddlePlan(surface, DiagramTransform{1.5f, 1.25f, 10, 20}, MiddleJob(), 0);
    const auto calls = surface.DrawingCalls();

    const RecordedCall& column = NthOfKind(calls, CallKind::Rectangle, 0);
    EXPECT_EQ(column.args, (std::vector<int>{505, 241, 879, 448}));
    EXPECT_EQ(column.pen.width, 3);  // trunc(1.25·3), not trunc(1.5·3)

    // Ring: 692.5 − trunc(15) and 345 − trunc(12.5), 692.5 + 15 and 345 + 12.
    const RecordedCall& ring = NthOfKind(calls, CallKind::Ellipse, 0);
    EXPECT_EQ(ring.args, (std::vector<int>{677, 333, 707, 357}));
    EXPECT_EQ(ring.pen.width, 1);
    EXPECT_EQ(NthOfKind(calls, CallKind::LineTo, 6).pen.width, 2);   // the cross
    EXPECT_EQ(NthOfKind(calls, CallKind::LineTo, 8).pen.width, 5);   // the Mz shaft
    EXPECT_EQ(NthOfKind(calls, CallKind::LineTo, 10).pen.width, 2);  // "a" dimension

    // "F": 692.5 + trunc(10.5), 345 + trunc(−30).
    EXPECT_EQ(TextCall(calls, "F").args, (std::vector<int>{702, 315}));
    // "a" line at 505.58 − 4.5; its label 16 (not 16.5) further left, 2 (not 2.5) down.
    EXPECT_EQ(NthOfKind(calls, CallKind::MoveTo, 7).args, (std::vector<int>{501, 241}));
    EXPECT_EQ(TextCall(calls, "a").args, (std::vector<int>{485, 347}));
    // "b" line 3.75 (not 3) below the column's bottom at 448.85.
    EXPECT_EQ(NthOfKind(calls, CallKind::MoveTo, 8).args, (std::vector<int>{505, 452}));
    EXPECT_EQ(TextCall(calls, "b").args, (std::vector<int>{702, 452}));
}

}  // namespace
}  // namespace zarkelon
