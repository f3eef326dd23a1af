// The plan of the current code's check: the contour, the rows of bars and the contour beyond
// them at their distances from the faces, closed around a middle column and open towards the
// slab edges of an edge or corner column, to the scale that fits the box.
#include "diagrams/sp63_plan.h"

#include <gtest/gtest.h>

#include <vector>

#include "surface/recording_surface.h"

namespace zarkelon {
namespace {

const Pen kBars{PenStyle::Solid, 1, kBlue};
const Pen kContour{PenStyle::Dash, 1, kBlack};
const Pen kOuter{PenStyle::Dash, 2, kBlack};
const Pen kOutline{PenStyle::Solid, 3, kBlack};

using Polyline = std::vector<Point>;

// The lines drawn with `pen`, each from its MoveTo through the LineTo calls that follow it.
std::vector<Polyline> LinesDrawnWith(const RecordingSurface& surface, const Pen& pen) {
    std::vector<Polyline> lines;
    bool open = false;
    for (const RecordedCall& call : surface.Calls()) {
        if (call.kind == CallKind::MoveTo) {
            open = call.pen == pen;
            if (open) lines.push_back({{call.args[0], call.args[1]}});
        } else if (call.kind == CallKind::LineTo && open) {
            lines.back().push_back({call.args[0], call.args[1]});
        } else if (IsDrawingCall(call.kind)) {
            open = false;
        }
    }
    return lines;
}

std::vector<std::vector<int>> RectanglesDrawnWith(const RecordingSurface& surface, const Pen& pen) {
    std::vector<std::vector<int>> boxes;
    for (const RecordedCall& call : surface.DrawingCalls())
        if (call.kind == CallKind::Rectangle && call.pen == pen) boxes.push_back(call.args);
    return boxes;
}

// A closed ring through the four corners, as the plan draws it from the top left clockwise.
Polyline Ring(int left, int top, int right, int bottom) {
    return {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
}

JobInputs Column(ColumnPosition position, double a, double b, double h0, double x0, double y0) {
    JobInputs job;
    job.position = position;
    job.slabKind = kSlabFloor;
    job.a = a;
    job.b = b;
    job.h0 = h0;
    job.x0 = job.x1 = x0;
    job.y0 = y0;
    return job;
}

// Bars in `rows` rows from h0/3 = 10 cm at sw = 10 cm, the outer contour 0.5·h0 = 15 cm beyond
// the last row; h0 = 30 cm.
Sp63Result Reinforced(Sp63Shape governing, int rows) {
    Sp63Result r;
    r.governing = governing;
    r.reinforced = true;
    r.rows = rows;
    r.firstRow = 10;
    r.sw = 10;
    r.lastRow = 10 + (rows - 1) * 10;
    r.outer = Sp63Contour{};
    r.outer->shape = governing;
    r.outer->distance = r.lastRow + 15;
    r.outerHolds = true;
    r.verdict = Verdict::Reinforce;
    return r;
}

// A middle column 40 × 40 cm, h0 = 30 cm, four rows at 10…40 cm, the outer contour at 55 cm: the
// figure reaches 20 + 55 cm from the centre each way, with the margin a/4 = 10 cm it is 170 cm
// across, and in a box 600 × 340 from (0, 100) the scale is 340/170 = 2 units per cm, the centre
// at (300, 270). A line d cm from the faces lies at 260 − 2d, 230 − 2d, 340 + 2d, 310 + 2d.
TEST(Sp63PlanTest, MiddleColumnRowsAndContoursAreClosedRingsToScale) {
    const JobInputs job = Column(kPositionMiddle, 40, 40, 30, 0, 0);
    const Sp63Result r = Reinforced(Sp63Shape::Closed, 4);
    const PlanBox box{0, 100, 600, 340};
    const Sp63PlanFrame f = Sp63PlanFrameFor(job, r, box);
    EXPECT_DOUBLE_EQ(f.s, 2);
    EXPECT_DOUBLE_EQ(f.cx, 300);
    EXPECT_DOUBLE_EQ(f.cy, 270);

    RecordingSurface surface;
    DrawSp63Plan(surface, kIdentityTransform, job, r, box);
    EXPECT_EQ(RectanglesDrawnWith(surface, kOutline),
              (std::vector<std::vector<int>>{{260, 230, 340, 310}}));
    EXPECT_EQ(LinesDrawnWith(surface, kBars),
              (std::vector<Polyline>{Ring(240, 210, 360, 330), Ring(220, 190, 380, 350),
                                     Ring(200, 170, 400, 370), Ring(180, 150, 420, 390)}));
    EXPECT_EQ(LinesDrawnWith(surface, kContour), (std::vector<Polyline>{Ring(230, 200, 370, 340)}));
    EXPECT_EQ(LinesDrawnWith(surface, kOuter), (std::vector<Polyline>{Ring(150, 120, 450, 420)}));
    // The plan gives the surface its pen and brush back.
    EXPECT_EQ(surface.CurrentPen(), Pen{});
    EXPECT_EQ(surface.CurrentBrush(), Brush{});
}

// An edge column 40 × 40 cm with x0 = 60 cm, h0 = 30 cm, two rows, the outer contour at 35 cm:
// the figure reaches from −55 cm to the edge at 60 cm across (135 cm with the margins) and ±55
// cm up and down (130 cm); in a box 270 × 400 the scale is 2, the centre at (130, 200), the
// edge at x = 250. Each line runs from the edge round the column's far side back to the edge.
TEST(Sp63PlanTest, EdgeColumnLinesAreOpenTowardsTheSlabEdge) {
    const JobInputs job = Column(kPositionEdge, 40, 40, 30, 60, 0);
    const Sp63Result r = Reinforced(Sp63Shape::Open, 2);
    RecordingSurface surface;
    DrawSp63Plan(surface, kIdentityTransform, job, r, PlanBox{0, 0, 270, 400});

    const auto open = [](int d) {
        return Polyline{{250, 160 - 2 * d},
                        {90 - 2 * d, 160 - 2 * d},
                        {90 - 2 * d, 240 + 2 * d},
                        {250, 240 + 2 * d}};
    };
    EXPECT_EQ(RectanglesDrawnWith(surface, kOutline),
              (std::vector<std::vector<int>>{{90, 160, 170, 240}}));
    // The slab edge overhangs the figure by the margin, 10 cm.
    const std::vector<Polyline> outline = LinesDrawnWith(surface, kOutline);
    ASSERT_FALSE(outline.empty());
    EXPECT_EQ(outline.front(), (Polyline{{250, 330}, {250, 70}}));
    EXPECT_EQ(LinesDrawnWith(surface, kBars), (std::vector<Polyline>{open(10), open(20)}));
    EXPECT_EQ(LinesDrawnWith(surface, kContour), (std::vector<Polyline>{open(15)}));
    EXPECT_EQ(LinesDrawnWith(surface, kOuter), (std::vector<Polyline>{open(35)}));
}

// An edge column 40 × 40 cm with x0 = 25 cm, h0 = 30 cm: the closed contour governs at h0/2 and
// the bars follow it, but each of their lines would cross the edge 5 cm from the face: they
// stop at it, and the figure ends there. Beyond the two rows the open contour is the worse one
// and is drawn open. From −55 to 25 cm across and ±55 cm (with the margins 100 × 130 cm), in a
// box 200 × 260 the scale is 2, the centre at (130, 130), the edge at x = 180.
TEST(Sp63PlanTest, AClosedLineStopsAtTheSlabEdgeItWouldCross) {
    const JobInputs job = Column(kPositionEdge, 40, 40, 30, 25, 0);
    Sp63Result r = Reinforced(Sp63Shape::Closed, 2);
    r.outer->shape = Sp63Shape::Open;
    RecordingSurface surface;
    DrawSp63Plan(surface, kIdentityTransform, job, r, PlanBox{0, 0, 200, 260});
    const auto toEdge = [](int d) {
        return Polyline{{180, 90 - 2 * d},
                        {90 - 2 * d, 90 - 2 * d},
                        {90 - 2 * d, 170 + 2 * d},
                        {180, 170 + 2 * d}};
    };
    const std::vector<Polyline> outline = LinesDrawnWith(surface, kOutline);
    ASSERT_FALSE(outline.empty());
    EXPECT_EQ(outline.front(), (Polyline{{180, 260}, {180, 0}}));
    EXPECT_EQ(LinesDrawnWith(surface, kBars), (std::vector<Polyline>{toEdge(10), toEdge(20)}));
    EXPECT_EQ(LinesDrawnWith(surface, kContour), (std::vector<Polyline>{toEdge(15)}));
    EXPECT_EQ(LinesDrawnWith(surface, kOuter), (std::vector<Polyline>{toEdge(35)}));
}

// Without bars only the contour at h0/2 is drawn, of the shape that governs: a square corner
// column 40 × 40 cm with x0 = 40 cm, h0 = 20 cm reaches from −30 cm to the edges at 40 cm (90
// cm with the margins) both ways, scale 2 in a box 180 × 180, centre (80, 100). The open
// contour runs from the top edge down the left side and along the bottom to the right edge;
// closed, it rings the column, crossing the edges, and the figure takes in the edges all the
// same.
TEST(Sp63PlanTest, WithoutBarsOnlyTheGoverningContourIsDrawn) {
    struct Case {
        const char* name;
        Sp63Shape governing;
        std::vector<Polyline> contour;
    };
    const Case cases[] = {
        {"open", Sp63Shape::Open, {{{20, 20}, {20, 160}, {160, 160}}}},
        {"closed", Sp63Shape::Closed, {Ring(20, 40, 140, 160)}},
    };
    const JobInputs job = Column(kPositionCorner, 40, 0, 20, 40, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sp63Result r;
        r.governing = c.governing;
        r.verdict = Verdict::Ok;
        RecordingSurface surface;
        DrawSp63Plan(surface, kIdentityTransform, job, r, PlanBox{0, 0, 180, 180});
        EXPECT_EQ(RectanglesDrawnWith(surface, kOutline),
                  (std::vector<std::vector<int>>{{40, 60, 120, 140}}));
        const std::vector<Polyline> outline = LinesDrawnWith(surface, kOutline);
        ASSERT_FALSE(outline.empty());
        EXPECT_EQ(outline.front(), (Polyline{{160, 180}, {160, 20}, {0, 20}}));
        EXPECT_EQ(LinesDrawnWith(surface, kContour), c.contour);
        EXPECT_TRUE(LinesDrawnWith(surface, kBars).empty());
        EXPECT_TRUE(LinesDrawnWith(surface, kOuter).empty());
    }
}

// The asymmetric corner's edges lie x0 to the right and y0 above: a 40 × 60 cm column (a up,
// b across) with x0 = 50, y0 = 40 cm, h0 = 20 cm and the open contour: from −40 to 50 cm across
// (110 with the margins of 10 cm) and −30 to 40 cm up (90); in a box 220 × 180 the scale is 2,
// the centre at (110 − 5·2, 90 + 5·2) = (100, 100). On paper every point is scaled and shifted.
TEST(Sp63PlanTest, AsymmetricCornerOnScreenAndOnPaper) {
    const JobInputs job = Column(kPositionAsymCorner, 40, 60, 20, 50, 40);
    Sp63Result r;
    r.governing = Sp63Shape::Open;
    r.verdict = Verdict::Ok;
    struct Case {
        const char* name;
        DiagramTransform transform;
        int scale;
        int offsetX, offsetY;
    };
    const Case cases[] = {
        {"screen", kIdentityTransform, 1, 0, 0},
        {"paper", DiagramTransform{3, 3, 600, 480}, 3, 600, 480},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto at = [&c](int x, int y) {
            return Point{c.offsetX + c.scale * x, c.offsetY + c.scale * y};
        };
        RecordingSurface surface;
        DrawSp63Plan(surface, c.transform, job, r, PlanBox{0, 0, 220, 180});
        const Point corner = at(40, 60), far = at(160, 140);
        EXPECT_EQ(RectanglesDrawnWith(surface, Pen{PenStyle::Solid, 3 * c.scale, kBlack}),
                  (std::vector<std::vector<int>>{{corner.x, corner.y, far.x, far.y}}));
        EXPECT_EQ(LinesDrawnWith(surface, Pen{PenStyle::Dash, c.scale, kBlack}),
                  (std::vector<Polyline>{{at(20, 20), at(20, 160), at(200, 160)}}));
    }
}

}  // namespace
}  // namespace zarkelon
