// Bresenham lines, scanline polygon fill and the BMP writer of the picture maker.
#include "raster_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zarkelon::tools {
namespace {

// Low byte first, because BMP fields are little-endian: 0x1234 is stored as 34 12. The cast drops
// bits above the low 16.
void PutU16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}

}  // namespace

// Neither size may be negative. The cast comes before the multiplication, so the pixel count is
// computed in size_t and not in int.
RasterCanvas::RasterCanvas(int w, int h, const std::array<Rgb, 256>& colors)
    : width(w), height(h), palette(colors), pixels(static_cast<std::size_t>(w) * h, 0) {}

void RasterCanvas::SetPixel(int x, int y, std::uint8_t color) {
    if (x >= 0 && y >= 0 && x < width && y < height) {
        pixels[static_cast<std::size_t>(y) * width + x] = color;
    }
}

void RasterCanvas::DrawLine(Point2 from, Point2 to, std::uint8_t color, int dash) {
    int x = static_cast<int>(std::lround(from.x));
    int y = static_cast<int>(std::lround(from.y));
    const int x1 = static_cast<int>(std::lround(to.x));
    const int y1 = static_cast<int>(std::lround(to.y));
    const int dx = std::abs(x1 - x);
    const int dy = -std::abs(y1 - y);
    const int sx = x < x1 ? 1 : -1;
    const int sy = y < y1 ? 1 : -1;
    // Holds the combined error of both axes; dy is kept negative. From (0,0) to (3,1), dx = 3, dy
    // = -1 and err starts at 2, which sets (0,0), (1,0), (2,1) and (3,1).
    int err = dx + dy;
    for (int step = 0;; ++step) {
        // With dash 3, steps 0 to 2 are set and 3 to 5 skipped. The count restarts with each call,
        // so every polygon edge begins with a dash.
        if (dash <= 0 || step % (2 * dash) < dash) {
            SetPixel(x, y, color);
        }
        // Tested after drawing, so the end pixel is covered and a zero-length line still sets one
        // pixel.
        if (x == x1 && y == y1) {
            break;
        }
        // Taken once before err changes, so both tests see the same value and both may pass,
        // giving a diagonal step.
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void RasterCanvas::DrawPolygon(const std::vector<Point2>& points, std::uint8_t color, int dash) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The modulo joins the last point back to the first.
        DrawLine(points[i], points[(i + 1) % points.size()], color, dash);
    }
}

void RasterCanvas::FillPolygon(const std::vector<Point2>& points, std::uint8_t color) {
    std::vector<double> crossings;
    for (int y = 0; y < height; ++y) {
        const double cy = y + 0.5;
        crossings.clear();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Point2 a = points[i];
            const Point2 b = points[(i + 1) % points.size()];
            // Half-open in y so a vertex shared by two edges is counted once.
            if ((a.y <= cy) != (b.y <= cy)) {
                // The test above guarantees a.y and b.y differ, so the division is never by zero.
                crossings.push_back(a.x + (cy - a.y) * (b.x - a.x) / (b.y - a.y));
            }
        }
        // Crossings arrive in edge order; sorted, each consecutive pair bounds one inside span.
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // Keeps pixels whose centres lie within the span: crossings 2.3 and 5.7 give x from 2
            // to 5.
            const int from = static_cast<int>(std::ceil(crossings[i] - 0.5));
            const int to = static_cast<int>(std::floor(crossings[i + 1] - 0.5));
            for (int x = from; x <= to; ++x) {
                SetPixel(x, y, color);
            }
        }
    }
}

bool RasterCanvas::WriteBmp(const std::string& path) const {
    // Rows are padded to a multiple of four bytes, so width 5 takes 8.
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(width) + 3) / 4 * 4;
    const std::uint32_t bitsOffset = 14 + 40 + 4 * 256;
    std::vector<std::uint8_t> out{'B', 'M'};
    PutU32(out, bitsOffset + rowBytes * static_cast<std::uint32_t>(height));
    PutU32(out, 0);
    PutU32(out, bitsOffset);
    PutU32(out, 40);
    PutU32(out, static_cast<std::uint32_t>(width));
    PutU32(out, static_cast<std::uint32_t>(height));  // positive: bottom row first
    PutU16(out, 1);
    PutU16(out, 8);
    PutU32(out, 0);  // uncompressed
    PutU32(out, rowBytes * static_cast<std::uint32_t>(height));
    PutU32(out, 3780);  // 96 dpi in pixels per metre
    PutU32(out, 3780);
    PutU32(out, 0);  // colours used: all 256 of the depth
    PutU32(out, 0);
    for (const Rgb& c : palette) {
        // Colour table entries are stored blue, green, red, then a reserved zero.
        out.insert(out.end(), {c.b, c.g, c.r, 0});
    }
    for (int y = height - 1; y >= 0; --y) {
        const auto row = pixels.begin() + static_cast<std::ptrdiff_t>(y) * width;
        out.insert(out.end(), row, row + width);
        out.resize(out.size() + (rowBytes - static_cast<std::uint32_t>(width)), 0);
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        return false;
    }
    const bool written = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    // fclose comes first so the file is closed even after a short write, and its result catches
    // errors from flushing buffered data.
    return std::fclose(file) == 0 && written;
}

}  // namespace zarkelon::tools
