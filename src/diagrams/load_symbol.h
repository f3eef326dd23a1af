// The symbol that shows the directions of F, Mz and My at the load point.
#pragma once

#include "core/job_record.h"
#include "diagrams/plan_canvas.h"

namespace zarkelon {

// Draws the ring, its centre mark, the two arrows and the labels "F", "Mz" and "My" around
// the load point (px, py), given in page units; the symbol has a fixed size in page units.
// A floor slab shows a cross (force away from the viewer), Mz down and My to the left; any
// other slab kind a dot (towards the viewer), Mz up and My to the right. Leaves the text
// colour red and the red brush selected; labels use the background mode found on entry.
void DrawLoadSymbol(PlanCanvas& canvas, double px, double py, SlabKind slabKind);

}  // namespace zarkelon
