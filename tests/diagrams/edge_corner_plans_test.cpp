// The edge and corner plans on screen: open contours, slab edges, load point off the centre.
#include <gtest/gtest.h>

#include <algorithm>

#include "diagrams/plans.h"
#include "expected_calls.h"
#include "report/page_text.h"

namespace zarkelon {
namespace {

using namespace zarkelon::testing;

// a = 40, b = 60, h0 = 25, x0 = 45, x1 = 35 cm, capital, floor slab: s = 3.176…,
// column centre (471.03…, 260), slab edge at x = 613.97…, load point (502.79…, 260). The
// slab edge's ends at y = 125 and 395 are whole numbers in exact arithmetic.
JobRecord EdgeJob() {
    JobRecord job;
    job.position = kPositionEdge;
    job.slabKind = kSlabFloor;
    job.hasCapital = 1;
    job.a = 40;
    job.b = 60;
    job.h0 = 25;
    job.x0 = 45;
    job.x1 = 35;
    return job;
}

TEST(EdgePlan, WithCapitalOnScreen) {
    RecordingSurface surface;
    DrawEdgePlan(surface, kIdentityTransform, EdgeJob(), 0);
    // clang-format off
    const std::vector<Expected> expected{
        Rect({375, 196, 566, 323}, kOutline),
        Move(613, W(125), kOutline), Line(613, W(395), kOutline),
        Move(336, 156, kContour), Line(613, 156, kContour),
        Move(336, 363, kContour), Line(613, 363, kContour),
        Move(336, 156, kContour), Line(336, 363, kContour),
        Move(359, 260, kAxis), Line(582, 260, kAxis),
        Move(471, 180, kAxis), Line(471, 339, kAxis),
        Oval({492, 250, 512, 270}, kLight),
        Move(495, 253, kMedium), Line(509, 267, kMedium),
        Move(509, 253, kMedium), Line(495, 267, kMedium), Text("F", 509, 236),
        Move(502, 260, kHeavy), Line(502, 290, kHeavy),
        Poly({496, 290, 508, 290, 502, 300}, kLight), Text("Mz", 474, 285),
        Move(502, 260, kHeavy), Line(472, 260, kHeavy),
        Poly({472, 266, 472, 254, 462, 260}, kLight), Text("My", 462, 235),
        Move(502, 257, kDimension), Line(613, 257, kDimension), Text("x1", 563, 239),
        Move(471, 263, kDimension), Line(613, 263, kDimension), Text("x0", 547, 266),
        Move(372, 196, kDimension), Line(372, 323, kDimension), Text("a", 361, 262),
        Move(375, 326, kDimension), Line(566, 326, kDimension), Text("b", 478, 326),
        Move(468, 156, kDimension), Line(468, 196, kDimension), Text("h0/2", 436, 167),
    };
    // clang-format on
    ExpectDrawing(surface, expected);
}

std::vector<RecordedCall> CallsOfKind(const RecordingSurface& surface, CallKind kind) {
    std::vector<RecordedCall> calls = surface.DrawingCalls();
    std::erase_if(calls, [&](const RecordedCall& c) { return c.kind != kind; });
    return calls;
}

TEST(EdgePlan, WithoutCapitalTheLoadSitsOnTheCentreAndX1IsNotDimensioned) {
    JobRecord job = EdgeJob();
    job.hasCapital = 0;
    job.x1 = job.x0;
    RecordingSurface surface;
    DrawEdgePlan(surface, kIdentityTransform, job, TitleOffset(job));
    const auto ellipses = CallsOfKind(surface, CallKind::Ellipse);
    ASSERT_FALSE(ellipses.empty());
    EXPECT_EQ(ellipses[0].args, (std::vector<int>{461, 250, 481, 270}));
    for (const RecordedCall& text : CallsOfKind(surface, CallKind::TextOut)) {
        EXPECT_NE(text.text, "x1");
    }
    EXPECT_EQ(CallsOfKind(surface, CallKind::TextOut).size(), 7u);  // F Mz My x0 a b h0/2
}

TEST(EdgePlan, SlabEdgeCrossingTheColumnStillClosesTheContourSides) {
    JobRecord job = EdgeJob();
    job.x0 = 20;  // inside the column, which is 60 wide
    job.x1 = 20;
    RecordingSurface surface;
    DrawEdgePlan(surface, kIdentityTransform, job, TitleOffset(job));
    const auto calls = surface.DrawingCalls();
    const int right = calls[0].args[2];
    const int edge = calls[1].args[0];  // the slab edge's MoveTo
    EXPECT_LT(edge, right);
    // Contour top and bottom sides end on the edge line.
    EXPECT_EQ(calls[4].args[0], edge);
    EXPECT_EQ(calls[6].args[0], edge);
}

// a = 40, h0 = 25, x0 = 30, x1 = 15 cm, capital, foundation mat: W = 72.5, s = 3.724…,
// column centre (478.28…, 236.72…), load point (534.14…, 180.86…). The slab edges at
// x = 590 and y = 125, and the ends 395 and 320, are whole numbers in exact arithmetic.
JobRecord CornerJob() {
    JobRecord job;
    job.position = kPositionCorner;
    job.slabKind = kSlabMat;
    job.hasCapital = 1;
    job.a = 40;
    job.b = 0;  // not used by the square corner column
    job.h0 = 25;
    job.x0 = 30;
    job.x1 = 15;
    return job;
}

TEST(CornerPlan, WithCapitalOnScreen) {
    RecordingSurface surface;
    DrawCornerPlan(surface, kIdentityTransform, CornerJob(), 0);
    // clang-format off
    const std::vector<Expected> expected{
        Rect({403, 162, 552, 311}, kOutline),
        Move(W(590), W(395), kOutline),
        Line(W(590), W(125), kOutline),
        Line(W(320), W(125), kOutline),
        Move(357, W(125), kContour), Line(357, 357, kContour), Line(W(590), 357, kContour),
        Move(385, 236, kAxis), Line(571, 236, kAxis),
        Move(478, 143, kAxis), Line(478, 329, kAxis),
        Oval({524, 170, 544, 190}, kLight),
        Oval({532, 178, 536, 182}, kHeavy), Text("F", 541, 156),
        Move(534, 180, kHeavy), Line(534, 150, kHeavy),
        Poly({528, 150, 540, 150, 534, 140}, kLight), Text("Mz", 506, 140),
        Move(534, 180, kHeavy), Line(564, 180, kHeavy),
        Poly({564, 186, 564, 174, 574, 180}, kLight), Text("My", 562, 155),
        Move(534, 177, kDimension), Line(W(590), 177, kDimension), Text("x1", 567, 159),
        Move(478, 239, kDimension), Line(W(590), 239, kDimension), Text("x0", 539, 242),
        Move(400, 162, kDimension), Line(400, 311, kDimension), Text("a", 389, 238),
        Move(403, 314, kDimension), Line(552, 314, kDimension), Text("a", 485, 314),
        Move(475, 311, kDimension), Line(475, 357, kDimension), Text("h0/2", 443, 325),
    };
    // clang-format on
    ExpectDrawing(surface, expected);
}

TEST(CornerPlan, EdgesCrossingTheColumnPutItsTopFaceAtTheBoxTop) {
    JobRecord job = CornerJob();
    job.x0 = 15;  // ≤ a/2
    job.x1 = 15;
    for (const auto& [title, top] : {std::pair{"", 125}, std::pair{"Т", 155}}) {
        job.title = title;
        RecordingSurface surface;
        DrawCornerPlan(surface, kIdentityTransform, job, TitleOffset(job));
        const auto rects = CallsOfKind(surface, CallKind::Rectangle);
        ASSERT_EQ(rects.size(), 1u);
        EXPECT_EQ(rects[0].args[1], top) << title;
    }
}

TEST(CornerPlan, IgnoresB) {
    RecordingSurface without;
    DrawCornerPlan(without, kIdentityTransform, CornerJob(), 0);
    JobRecord job = CornerJob();
    job.b = 300;
    RecordingSurface with;
    DrawCornerPlan(with, kIdentityTransform, job, TitleOffset(job));
    ASSERT_EQ(with.Calls().size(), without.Calls().size());
    for (std::size_t i = 0; i < with.Calls().size(); ++i) {
        EXPECT_EQ(with.Calls()[i].args, without.Calls()[i].args) << i;
    }
}

}  // namespace
}  // namespace zarkelon
