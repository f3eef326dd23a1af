// The two load-direction pictures of the loads dialog, drawn in code.
#pragma once

#include <QImage>
#include <QPoint>

namespace zarkelon {

// Resource numbers of the pictures: loads from a floor slab, loads from a foundation mat.
inline constexpr int kFloorLoadsBitmap = 143;
inline constexpr int kMatLoadsBitmap = 144;

// Both pictures are 416 × 188 pixels.
inline constexpr int kLoadsPictureWidth = 416;
inline constexpr int kLoadsPictureHeight = 188;

// Where the load symbols stand: the centre of the column near the slab edge (left sketch)
// and of the square column at the slab corner (right sketch), in picture pixels.
inline constexpr QPoint kEdgeSketchCentre{86, 88};
inline constexpr QPoint kCornerSketchCentre{290, 104};

// Draws picture `bitmap` (kFloorLoadsBitmap or kMatLoadsBitmap; any other number gives the
// foundation mat's). Two plan sketches side by side: a column b × a with the slab edge on its
// right, and a square column a × a at a slab corner, each with the distance x0 to the edge.
// For a floor slab F is a cross in a ring (into the drawing), My points left and Mz down; for
// a foundation mat F is a dot in a ring (out of the drawing), My points right and Mz up.
QImage DrawLoadsPicture(int bitmap, qreal ratio = 1);

}  // namespace zarkelon
