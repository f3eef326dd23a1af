// The to-scale plan of the column, its design contour, the slab edges, the load symbol and
// the dimension lines, one drawing per column position.
#pragma once

#include "core/job_record.h"
#include "diagrams/diagram_conventions.h"
#include "surface/surface.h"

namespace zarkelon {

// Each draws one complete plan of the job on the surface, mapped by the transform (the
// identity on screen). The figure is centred near (455, 260 + t) page units, 475 for the
// edge column, t being the title offset the page hands over (30 under a title line, else 0). Only
// a, b, h0, x0, x1, y0, hasCapital, slabKind and whether the title is empty are read; loads never
// change the figure.
//
// The caller guarantees a ≠ 0 and, except for the corner column, b ≠ 0. Other extents that
// come out zero or negative draw something meaningless but never fail.
//
// `labels` chooses the dimension lines' labels; the letters alone unless told.
//
// On return the surface has its entry pen and brush selected again, and the text colour
// 100, 0, 255, left/top alignment and transparent background mode.
void DrawMiddlePlan(Surface& surface, const DiagramTransform& transform, const JobRecord& job,
                    int titleOffset);
void DrawMiddlePlan(Surface& surface, const DiagramTransform& transform, const JobRecord& job,
                    int titleOffset, DimensionLabels labels);
void DrawEdgePlan(Surface& surface, const DiagramTransform& transform, const JobRecord& job,
                  int titleOffset);
void DrawEdgePlan(Surface& surface, const DiagramTransform& transform, const JobRecord& job,
                  int titleOffset, DimensionLabels labels);
void DrawCornerPlan(Surface& surface, const DiagramTransform& transform, const JobRecord& job,
                    int titleOffset);
void DrawCornerPlan(Surface& surface, const DiagramTransform& transform, const JobRecord& job,
                    int titleOffset, DimensionLabels labels);
void DrawAsymCornerPlan(Surface& surface, const DiagramTransform& transform, const JobRecord& job,
                        int titleOffset);
void DrawAsymCornerPlan(Surface& surface, const DiagramTransform& transform, const JobRecord& job,
                        int titleOffset, DimensionLabels labels);

// The plan of the job's position (1 middle, 2 edge, 3 corner, 4 asymmetric corner); nothing
// for any other position.
void DrawPlan(Surface& surface, const DiagramTransform& transform, const JobRecord& job,
              int titleOffset);
void DrawPlan(Surface& surface, const DiagramTransform& transform, const JobRecord& job,
              int titleOffset, DimensionLabels labels);

}  // namespace zarkelon
