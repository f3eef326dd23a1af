// A small 8-bit indexed canvas with line and polygon drawing, written out as a BMP file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zarkelon::tools {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
};

// A point in canvas pixels, x to the right, y downward; fractional values allowed.
struct Point2 {
    double x = 0;
    double y = 0;
};

// width × height pixels of palette indices, all 0 at the start. Drawing outside the
// canvas is clipped.
class RasterCanvas {
public:
    RasterCanvas(int width, int height, const std::array<Rgb, 256>& palette);

    void SetPixel(int x, int y, std::uint8_t color);

    // Bresenham line; with dash > 0 only the first dash of every 2 × dash pixels is set.
    void DrawLine(Point2 from, Point2 to, std::uint8_t color, int dash = 0);

    // Outline of a closed polygon.
    void DrawPolygon(const std::vector<Point2>& points, std::uint8_t color, int dash = 0);

    // Scanline fill of a closed polygon (even-odd rule), sampled at pixel centres.
    void FillPolygon(const std::vector<Point2>& points, std::uint8_t color);

    // 8 bits per pixel, 256-entry colour table, rows bottom-up. Returns false on a write error.
    bool WriteBmp(const std::string& path) const;

private:
    int width;
    int height;
    std::array<Rgb, 256> palette;
    std::vector<std::uint8_t> pixels;  // top row first
};

}  // namespace zarkelon::tools
