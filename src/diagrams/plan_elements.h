// The elements every plan draws the same way: the column section and its centre lines.
#pragma once

#include "diagrams/plan_canvas.h"

namespace zarkelon {

// The column section with the outline pen, filled with the brush current on entry.
void DrawColumnSection(PlanCanvas& canvas, const ColumnFrame& frame);

// The two centre lines with the axis pen, overhanging the section by e page units.
void DrawCentreLines(PlanCanvas& canvas, const ColumnFrame& frame, double e);

}  // namespace zarkelon
