// Dimension lines of the plans: the distances to the slab edges and the column's own sizes.
#include "diagrams/dimension_lines.h"

namespace zarkelon {

// Each dimension line stands a 3-unit gap away from what it measures; the gap scales with
// the transform but is not cut to whole pixels, while label offsets are.
namespace {
constexpr double kGap = 3;
}

void BeginDistanceDimensions(PlanCanvas& canvas) {
    canvas.SetTextColor(kDimensionColour);
    canvas.SetTextAlign(TextAlign::CenterTop);
    canvas.UsePen(PlanPen::Dimension);
}

void DrawX0Dimension(PlanCanvas& canvas, const ColumnFrame& f, double X0) {
    const double y = canvas.Y(f.cy) + canvas.GapY(kGap);
    canvas.Line({canvas.X(f.cx), y}, {canvas.X(f.cx + X0), y});
    canvas.Text({canvas.X(f.cx + X0 / 2) + canvas.OffsetX(5), y + canvas.OffsetY(3)}, "x0");
}

void DrawX1Dimension(PlanCanvas& canvas, double px, double py, double X1) {
    const double y = canvas.Y(py) - canvas.GapY(kGap);
    canvas.Line({canvas.X(px), y}, {canvas.X(px + X1), y});
    canvas.Text({canvas.X(px + X1 / 2) + canvas.OffsetX(5), y + canvas.OffsetY(-18)}, "x1");
}

void DrawY0Dimension(PlanCanvas& canvas, const ColumnFrame& f, double Y0) {
    const double x = canvas.X(f.cx) - canvas.GapX(kGap);
    canvas.Line({x, canvas.Y(f.cy)}, {x, canvas.Y(f.cy - Y0)});
    canvas.Text({x + canvas.OffsetX(-11), canvas.Y(f.cy - Y0 / 2) + canvas.OffsetY(-7)}, "y0");
}

void DrawColumnDimensions(PlanCanvas& canvas, const ColumnFrame& f, std::string_view bottomLabel,
                          DepthSide depthSide) {
    canvas.SetTextAlign(TextAlign::LeftTop);
    canvas.SetBkMode(BkMode::Transparent);

    const double leftX = canvas.X(f.L) - canvas.GapX(kGap);
    canvas.Line({leftX, canvas.Y(f.T)}, {leftX, canvas.Y(f.D)});
    canvas.Text({leftX + canvas.OffsetX(-11), canvas.Y(f.cy) + canvas.OffsetY(2)}, "a");

    const double bottomY = canvas.Y(f.D) + canvas.GapY(kGap);
    canvas.Line({canvas.X(f.L), bottomY}, {canvas.X(f.R), bottomY});
    canvas.Text({canvas.X(f.cx) + canvas.OffsetX(7), bottomY}, bottomLabel);

    // The depth dimension spans the strip between the column face and the contour.
    const bool above = depthSide == DepthSide::Above;
    const double depthX = canvas.X(f.cx) - canvas.GapX(kGap);
    const double from = above ? f.T - f.Hh : f.D;
    const double to = above ? f.T : f.D + f.Hh;
    const double labelY = above ? f.T - f.Hh / 2 : f.D + f.Hh / 2;
    canvas.Line({depthX, canvas.Y(from)}, {depthX, canvas.Y(to)});
    canvas.Text({depthX + canvas.OffsetX(-32), canvas.Y(labelY) + canvas.OffsetY(-9)}, "h0/2");
}

}  // namespace zarkelon
