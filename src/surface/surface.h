// The drawing surface that the result page, the plans and the pictures are drawn on.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "surface/rgb.h"

namespace zarkelon {

enum class PenStyle { Solid, Dash, DashDot };

// A pen as a value: selecting it into a surface makes it the current outline and line pen.
// Width is in device pixels; 0 and 1 both draw one-pixel lines.
struct Pen {
    PenStyle style = PenStyle::Solid;
    int width = 1;
    Rgb colour = kBlack;
    friend bool operator==(const Pen&, const Pen&) = default;
};

// A solid brush: the interior of rectangles, ellipses and polygons.
struct Brush {
    Rgb colour = kWhite;
    friend bool operator==(const Brush&, const Brush&) = default;
};

// Where a text's reference point lies: its top-left corner, or the middle of its top edge.
enum class TextAlign { LeftTop, CenterTop };

// Opaque fills the text's box with the white background before the text is drawn.
enum class BkMode { Transparent, Opaque };

// How much room a text takes, in device units: its advance from the reference point's left
// edge to where a following text would start, and the height of its line.
struct TextExtent {
    int width = 0;
    int height = 0;
    friend bool operator==(const TextExtent&, const TextExtent&) = default;
};

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// A device-independent bitmap seen in place; the caller keeps the pixels alive while it is
// drawn. Rows are stored bottom-up (the first row in memory is the picture's bottom row), or
// top-down when topDown is set (a BMP file says so by a negative height), each padded to a multiple
// of 4 bytes. bitsPerPixel 1, 4 and 8 index the palette; 24 holds blue, green, red bytes and
// ignores the palette. Palette entries past the picture's colour count are black.
//
// identity names what the view shows: two views with the same non-zero identity have the same
// size, depth, pixels and palette, so a surface may keep what it made of one for the next
// paint. 0 promises nothing.
struct PictureView {
    int width = 0;   // pixels, > 0 to be drawn
    int height = 0;  // pixels, > 0 to be drawn
    int bitsPerPixel = 8;
    std::span<const std::uint8_t> bits;
    std::array<Rgb, 256> palette{};
    std::uint64_t identity = 0;
    bool topDown = false;
};

// Whether surfaces draw pictures of this depth: 1, 4, 8 and 24 bits per pixel.
inline bool IsDrawnPictureDepth(int bitsPerPixel) {
    return bitsPerPixel == 1 || bitsPerPixel == 4 || bitsPerPixel == 8 || bitsPerPixel == 24;
}

// Bytes in one stored row of a picture of the given width and depth.
inline std::int64_t PictureRowBytes(int width, int bitsPerPixel) {
    return (static_cast<std::int64_t>(width) * bitsPerPixel + 31) / 32 * 4;
}

// All coordinates are integer device units (pixels of the window, the printer or the image),
// x to the right and y downward, shifted by the viewport origin.
//
// A fresh surface has a black solid 1-pixel pen, a white brush, black text aligned left/top,
// opaque background mode and the viewport origin at (0, 0). Text is drawn in the surface's
// current font, which the program never changes.
class Surface {
public:
    virtual ~Surface() = default;

    // Make pen or brush current; the one current before is returned so that it can be
    // selected back.
    virtual Pen SelectPen(const Pen& pen) = 0;
    virtual Brush SelectBrush(const Brush& brush) = 0;

    // The bounding box's right and bottom edges are exclusive: (l, t, r, b) covers the
    // pixels l..r-1 and t..b-1. Outlined with the current pen, filled with the current brush.
    virtual void Rectangle(int left, int top, int right, int bottom) = 0;
    virtual void Ellipse(int left, int top, int right, int bottom) = 0;

    // A closed polygon through the points, outlined with the pen and filled with the brush.
    virtual void Polygon(std::span<const Point> points) = 0;

    // A line from the current position to (x, y), which becomes the current position.
    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;

    // UTF-8 text placed by its reference point (see TextAlign) in the current text colour.
    virtual void TextOut(int x, int y, std::string_view text) = 0;

    // The room TextOut of `text` takes in the surface's font, left-aligned or centred alike.
    // It changes nothing, so that a page may cut its texts to their cells as it draws them.
    virtual TextExtent MeasureText(std::string_view text) const = 0;

    // The setters return the value current before.
    virtual Rgb SetTextColor(Rgb colour) = 0;
    virtual TextAlign SetTextAlign(TextAlign align) = 0;
    virtual BkMode SetBkMode(BkMode mode) = 0;

    // The device point where logical (0, 0) lands; it shifts every later drawing.
    virtual Point SetViewportOrigin(int x, int y) = 0;

    // The whole picture stretched into the box with its top-left corner at (x, y), width w
    // and height h pixels. A picture with no pixels, an unsupported depth or too few bytes
    // draws nothing.
    virtual void DrawPicture(int x, int y, int w, int h, const PictureView& picture) = 0;
};

}  // namespace zarkelon
