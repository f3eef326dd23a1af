// Where a punching-pyramid picture is drawn on the screen page and on a printed page.
#pragma once

#include <cstdint>

namespace zarkelon {

// Pictures are drawn at 0.6 of their pixel size; the factor is the single-precision 0.6.
inline constexpr float kPictureScale = 0.6f;

// The picture's top edge on the screen page, and how far a title line pushes it down.
inline constexpr int kPictureTop = 150;
inline constexpr int kTitleOffset = 30;

// A device rectangle: left, top, width and height in device pixels.
struct PictureRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool operator==(const PictureRect&) const = default;
};

// On the screen: left edge at x, top at 150 (180 with a title), drawn size
// trunc(width × 0.6) × trunc(height × 0.6). width and height are the picture's pixel size
// (height may be negative for top-down rows; its size is what is drawn).
PictureRect ScreenPicturePlacement(int x, std::int32_t width, std::int32_t height, bool hasTitle);

// On paper: x in printer pixels; scaleX and scaleY are printer over screen resolution;
// dpiY is the printer's vertical resolution. Drawn size trunc(trunc(width × 0.6) × scaleX)
// × trunc(trunc(height × 0.6) × scaleY); top trunc(150 × scaleY) + trunc(dpiY × 0.8),
// with 180 in place of 150 under a title. Results beyond the int range are clamped.
PictureRect PaperPicturePlacement(int x, std::int32_t width, std::int32_t height, bool hasTitle,
                                  float scaleX, float scaleY, int dpiY);

}  // namespace zarkelon
