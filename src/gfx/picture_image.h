// Turns a device-independent bitmap seen in place into a Qt image.
#pragma once

#include <QImage>

#include "surface/surface.h"

namespace zarkelon {

// An image in the picture's own orientation (top row first): palette pictures of 1, 4 or 8
// bits per pixel become an indexed image with the picture's 256-entry palette, 24-bit ones
// an RGB image. A null image for zero or negative sizes, other depths, or fewer bytes than
// the rows need.
QImage PictureToImage(const PictureView& picture);

}  // namespace zarkelon
