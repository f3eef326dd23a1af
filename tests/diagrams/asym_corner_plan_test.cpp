// The asymmetric-corner plan on screen, and its agreement with the square corner plan.
#include <gtest/gtest.h>

#include <algorithm>

#include "diagrams/plans.h"
#include "expected_calls.h"
#include "report/page_text.h"

namespace zarkelon {
namespace {

using namespace zarkelon::testing;

// a = 40, b = 70, h0 = 25, x0 = 45, y0 = 30 cm, foundation mat: Wx = 110, Wy = 72.5,
// s = 3.2727…, column centre (487.73…, 239.55…). The slab edge at x = 635, the edge's left
// end at 275 and the column's bottom at 305 are whole numbers in exact arithmetic.
JobRecord AsymJob() {
    JobRecord job;
    job.position = kPositionAsymCorner;
    job.slabKind = kSlabMat;
    job.a = 40;
    job.b = 70;
    job.h0 = 25;
    job.x0 = 45;
    job.y0 = 30;
    job.hasCapital = 1;  // not read here
    job.x1 = 5;          // not read here
    return job;
}

TEST(AsymCornerPlan, OnScreen) {
    RecordingSurface surface;
    DrawAsymCornerPlan(surface, kIdentityTransform, AsymJob(), 0);
    // clang-format off
    const std::vector<Expected> expected{
        Rect({373, 174, 602, W(305)}, kOutline),
        Move(W(635), 378, kOutline), Line(W(635), 141, kOutline), Line(W(275), 141, kOutline),
        Move(332, 141, kContour), Line(332, 345, kContour), Line(W(635), 345, kContour),
        Move(356, 239, kAxis), Line(618, 239, kAxis),
        Move(487, 157, kAxis), Line(487, 321, kAxis),
        Oval({477, 229, 497, 249}, kLight),
        Oval({485, 237, 489, 241}, kHeavy), Text("F", 494, 215),
        Move(487, 239, kHeavy), Line(487, 209, kHeavy),
        Poly({481, 209, 493, 209, 487, 199}, kLight), Text("Mz", 459, 199),
        Move(487, 239, kHeavy), Line(517, 239, kHeavy),
        Poly({517, 245, 517, 233, 527, 239}, kLight), Text("My", 515, 214),
        Move(487, 242, kDimension), Line(W(635), 242, kDimension), Text("x0", 566, 245),
        Move(484, 239, kDimension), Line(484, 141, kDimension), Text("y0", 473, 183),
        Move(370, 174, kDimension), Line(370, W(305), kDimension), Text("a", 359, 241),
        Move(373, 308, kDimension), Line(602, 308, kDimension), Text("b", 494, 308),
        Move(484, W(305), kDimension), Line(484, 345, kDimension), Text("h0/2", 452, 316),
    };
    // clang-format on
    ExpectDrawing(surface, expected);
}

// With a = b and y0 = x0 the asymmetric corner is the square corner without a capital, plus
// the "y0" dimension and with the bottom dimension labelled "b".
TEST(AsymCornerPlan, SquareCaseMatchesTheCornerPlan) {
    JobRecord corner;
    corner.position = kPositionCorner;
    corner.slabKind = kSlabFloor;
    corner.a = 40;
    corner.h0 = 25;
    corner.x0 = corner.x1 = 30;
    JobRecord asym = corner;
    asym.position = kPositionAsymCorner;
    asym.b = 40;
    asym.y0 = 30;

    RecordingSurface cornerSurface, asymSurface;
    DrawCornerPlan(cornerSurface, kIdentityTransform, corner, TitleOffset(corner));
    DrawAsymCornerPlan(asymSurface, kIdentityTransform, asym, TitleOffset(asym));
    std::vector<RecordedCall> fromAsym = asymSurface.DrawingCalls();
    const auto y0Label = std::find_if(fromAsym.begin(), fromAsym.end(),
                                      [](const RecordedCall& c) { return c.text == "y0"; });
    ASSERT_NE(y0Label, fromAsym.end());
    fromAsym.erase(y0Label - 2, y0Label + 1);  // its MoveTo, LineTo and label

    const std::vector<RecordedCall> fromCorner = cornerSurface.DrawingCalls();
    ASSERT_EQ(fromAsym.size(), fromCorner.size());
    const std::size_t bottomLabel = fromAsym.size() - 4;  // before "h0/2"'s line and label
    for (std::size_t i = 0; i < fromAsym.size(); ++i) {
        EXPECT_EQ(fromAsym[i].kind, fromCorner[i].kind) << i;
        EXPECT_EQ(fromAsym[i].args, fromCorner[i].args) << i;
        if (i != bottomLabel) {
            EXPECT_EQ(fromAsym[i].text, fromCorner[i].text) << i;
        }
    }
    EXPECT_EQ(fromCorner[bottomLabel].text, "a");
    EXPECT_EQ(fromAsym[bottomLabel].text, "b");
}

}  // namespace
}  // namespace zarkelon
