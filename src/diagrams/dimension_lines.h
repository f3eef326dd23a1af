// Dimension lines of the plans: the distances to the slab edges and the column's own sizes.
#pragma once

#include <string_view>

#include "diagrams/plan_canvas.h"

namespace zarkelon {

// Selects the dimension pen and colour with labels centred on their x: the distance
// dimensions follow, drawn in the background mode found on entry.
void BeginDistanceDimensions(PlanCanvas& canvas);

// "x0": from the column's centre to the vertical slab edge X0 to its right, 3 units below
// the horizontal centre line. X0 in page units.
void DrawX0Dimension(PlanCanvas& canvas, const ColumnFrame& frame, double X0);

// "x1": from the load point (px, py) to the vertical slab edge X1 to its right, 3 units
// above the point. Page units.
void DrawX1Dimension(PlanCanvas& canvas, double px, double py, double X1);

// "y0": from the column's centre up to the horizontal slab edge Y0 above it, 3 units left
// of the vertical centre line. Y0 in page units.
void DrawY0Dimension(PlanCanvas& canvas, const ColumnFrame& frame, double Y0);

// Where the "h0/2" dimension stands: above the column's top face or below its bottom face.
enum class DepthSide { Above, Below };

// Switches to left/top labels on a transparent background and draws the column's
// dimensions in order: "a" along the left face, bottomLabel along the bottom face, "h0/2"
// between the column and the contour on the given side.
void DrawColumnDimensions(PlanCanvas& canvas, const ColumnFrame& frame,
                          std::string_view bottomLabel, DepthSide depthSide);

}  // namespace zarkelon
