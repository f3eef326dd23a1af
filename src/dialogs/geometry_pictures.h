// The pictures in the geometry dialogs, one per column position, drawn in code.
#pragma once

#include <QImage>

namespace zarkelon {

// Bitmap ids of the four pictures.
inline constexpr int kMiddlePicture = 139;      // 317 × 251
inline constexpr int kEdgePicture = 140;        // 281 × 286
inline constexpr int kCornerPicture = 142;      // 268 × 272
inline constexpr int kAsymCornerPicture = 154;  // 280 × 272, 16 colours

// The picture of a bitmap id at its own pixel size, naming the dimensions the dialog asks for:
// the column section a (vertical) by b (horizontal), the dashed contour h0/2 from the faces,
// the slab edges, x0, x1, y0 and the load F. Any other id gives a null image. On a screen of
// device pixel ratio `ratio` it is drawn at that many device pixels per picture pixel (and
// says so by its own ratio), so that it stays sharp; at 1 it is the picture itself.
QImage GeometryPicture(int bitmapId, qreal ratio = 1);

}  // namespace zarkelon
