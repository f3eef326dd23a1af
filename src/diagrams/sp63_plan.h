// The to-scale plan of the current code's check: the column, the slab edges, the contour that
// governs, the rows of transverse bars and the contour beyond them.
#pragma once

#include "core/job_inputs.h"
#include "core/methods/sp63_method.h"
#include "diagrams/diagram_conventions.h"
#include "surface/surface.h"

namespace zarkelon {

// The box a plan is fitted into, page units.
struct PlanBox {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// Where the plan of the check stands in its box and how large it is drawn: the figure's
// extents in cm from the column's centre, x towards the edge of x0 (along b), y towards the
// edge of y0 (along a), and the scale that fits them, with a margin of a quarter of the
// smaller column side on every side, into the box.
struct Sp63PlanFrame {
    double xmin = 0, xmax = 0;  // cm
    double ymin = 0, ymax = 0;  // cm
    double margin = 0;          // cm
    double s = 0;               // page units per cm
    double cx = 0, cy = 0;      // the column's centre on the page

    double X(double x) const { return cx + x * s; }
    double Y(double y) const { return cy - y * s; }
};

// The frame of the plan of `result` for `job` in `box`: the figure reaches from the far side
// of the outermost contour (the one beyond the rows, else the one at h0/2) to the slab edges,
// or to the contour where there is no edge, and is centred in the box.
Sp63PlanFrame Sp63PlanFrameFor(const JobInputs& job, const Sp63Result& result, const PlanBox& box);

// Draws the plan of the check of `job` (positions 1 to 4, as CheckBySp63 accepted it) in `box`
// of page units, mapped by the transform: the column section, the slab edges, the rows of bars
// at their distances from the faces (solid, blue) and the contour at h0/2 (dashed), each of
// the shape that governs there, and the contour 0.5·h0 beyond the last row (dashed, heavier) of
// the shape of the larger usage there; each open towards the slab edges or closed, a closed
// one stopping at an edge it would cross; then the centre lines, the
// load symbol and the dimensions a, b, h0/2, x0 and y0 as the page's plans draw them. The
// surface gets its entry pen and brush back; the text colour, alignment and background mode
// are left as the dimensions set them.
void DrawSp63Plan(Surface& surface, const DiagramTransform& transform, const JobInputs& job,
                  const Sp63Result& result, const PlanBox& box);

}  // namespace zarkelon
