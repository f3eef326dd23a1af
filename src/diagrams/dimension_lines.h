// Dimension lines of the plans: the distances to the slab edges and the column's own sizes.
#pragma once

#include <string>
#include <string_view>

#include "core/job_inputs.h"
#include "diagrams/plan_canvas.h"

namespace zarkelon {

// The label of a dimension line: its letter, or with DimensionLabels::WithValues the letter
// and the value in centimetres in its shortest form, a point under every locale ("a = 40",
// "h0/2 = 11.25").
std::string DimensionLabel(std::string_view letter, double valueCm, DimensionLabels labels);

// Selects the dimension pen and colour with labels centred on their x: the distance
// dimensions follow, drawn in the background mode found on entry.
void BeginDistanceDimensions(PlanCanvas& canvas);

// "x0": from the column's centre to the vertical slab edge X0 to its right, 3 units below
// the horizontal centre line. X0 in page units.
void DrawX0Dimension(PlanCanvas& canvas, const ColumnFrame& frame, double X0,
                     std::string_view label = "x0");

// "x1": from the load point (px, py) to the vertical slab edge X1 to its right, 3 units
// above the point. Page units.
void DrawX1Dimension(PlanCanvas& canvas, double px, double py, double X1,
                     std::string_view label = "x1");

// "y0": from the column's centre up to the horizontal slab edge Y0 above it, 3 units left
// of the vertical centre line. Y0 in page units. A label longer than the letter ends where the
// letter ends, so that it stays clear of the line.
void DrawY0Dimension(PlanCanvas& canvas, const ColumnFrame& frame, double Y0,
                     std::string_view label = "y0");

// Where the "h0/2" dimension stands: above the column's top face or below its bottom face.
enum class DepthSide { Above, Below };

// The labels of the column's own dimensions: its left face, its bottom face, the depth.
struct ColumnLabels {
    std::string left = "a";
    std::string bottom;
    std::string depth = "h0/2";
};

// The column's labels for a plan whose bottom face is `bottomCm` long, named `bottomLetter`
// ("b", or "a" for the square corner column): a, that face and h0/2, of the job's inputs.
ColumnLabels ColumnOwnLabels(const JobInputs& job, double bottomCm, DimensionLabels labels,
                             std::string_view bottomLetter = "b");

// Switches to left/top labels on a transparent background and draws the column's
// dimensions in order: labels.left along the left face, labels.bottom along the bottom face,
// labels.depth between the column and the contour on the given side. The labels left of
// their lines end where their letters would, so that a value never runs over the line.
void DrawColumnDimensions(PlanCanvas& canvas, const ColumnFrame& frame, const ColumnLabels& labels,
                          DepthSide depthSide);

}  // namespace zarkelon
