// The elements every plan draws the same way: the column section and its centre lines.
#include "diagrams/plan_elements.h"

namespace zarkelon {

void DrawColumnSection(PlanCanvas& canvas, const ColumnFrame& f) {
    canvas.UsePen(PlanPen::Outline);
    canvas.Rectangle(canvas.At(f.L, f.T), canvas.At(f.R, f.D));
}

void DrawCentreLines(PlanCanvas& canvas, const ColumnFrame& f, double e) {
    canvas.UsePen(PlanPen::Axis);
    canvas.Line(canvas.At(f.L - e, f.cy), canvas.At(f.R + e, f.cy));
    canvas.Line(canvas.At(f.cx, f.T - e), canvas.At(f.cx, f.D + e));
}

}  // namespace zarkelon
