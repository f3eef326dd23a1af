// The program icon, the document icon and the file-operations mark, drawn with QPainter.
//
// The icons are laid out on a 16 × 16 grid and scaled by whole pixels. Everything is filled
// row by row with whole-pixel rectangles: the slanted faces of the pyramid, the arrow head and
// the page's fold are 45° staircases, so the pictures stay sharp at every size, the smallest
// included. Outlines are one pixel wide up to 32 pixels and grow with the size above that.
#include "gfx/icon_drawing.h"

#include <QPainter>
#include <algorithm>

namespace zarkelon {
namespace {

// The symbol's parts in grid units: a slab section, the column under it and the load arrow
// above; the pyramid spreads at 45° from the column's top face to the slab's top face, and the
// arrow head is a 45° triangle whose tip touches the slab.
struct SymbolLayout {
    int slabLeft, slabRight, slabTop, slabBottom;
    int columnLeft, columnRight, columnBottom;
    int arrowTop, headTop;
};

constexpr SymbolLayout kProgramSymbol{0, 16, 6, 10, 6, 10, 16, 0, 3};
constexpr SymbolLayout kPageSymbol{4, 12, 9, 12, 6, 10, 15, 4, 6};

// Draws in whole pixels for one icon size: grid units to pixels and the outline width.
class PixelPainter {
public:
    PixelPainter(QImage& image, int size)
        : painter_(&image), unit_(std::max(1, size / 16)), outline_(std::max(1, size / 24)) {}

    int U(int grid) const { return grid * unit_; }
    int Outline() const { return outline_; }

    // Fills the pixels [x0, x1) × [y0, y1); an empty range draws nothing.
    void Fill(int x0, int y0, int x1, int y1, QRgb colour) {
        if (x1 > x0 && y1 > y0)
            painter_.fillRect(QRect(x0, y0, x1 - x0, y1 - y0), QColor::fromRgba(colour));
    }
    void FillRow(int y, int x0, int x1, QRgb colour) { Fill(x0, y, x1, y + 1, colour); }

    // A black frame of the outline's width filled with `colour` inside.
    void FillFramed(int x0, int y0, int x1, int y1, QRgb colour) {
        Fill(x0, y0, x1, y1, kIconBlack);
        Fill(x0 + outline_, y0 + outline_, x1 - outline_, y1 - outline_, colour);
    }

private:
    QPainter painter_;
    int unit_;
    int outline_;
};

// The pyramid in the slab: each pixel row reaches one pixel further out on either side than
// the row below it; black crack lines run along its two faces, cyan between them.
void DrawPyramid(PixelPainter& p, const SymbolLayout& s) {
    const int o = p.Outline();
    const int bottom = p.U(s.slabBottom);
    const int insideLeft = p.U(s.slabLeft) + o;
    const int insideRight = p.U(s.slabRight) - o;
    for (int y = p.U(s.slabTop) + o; y < bottom - o; ++y) {
        const int spread = bottom - 1 - y;
        const int left = p.U(s.columnLeft) - spread;
        const int right = p.U(s.columnRight) + spread;
        // Where the pyramid is wider than the slab, the slab's own outline bounds it.
        const auto clip = [&](int x) { return std::clamp(x, insideLeft, insideRight); };
        p.FillRow(y, clip(left), clip(right), kIconBlack);
        p.FillRow(y, clip(left + o), clip(right - o), kIconCyan);
    }
}

// The load arrow: a shaft half the column's width and a 45° head pointing down onto the slab.
void DrawArrow(PixelPainter& p, const SymbolLayout& s) {
    const int centre = p.U(s.columnLeft + s.columnRight) / 2;
    const int shaftHalf = p.U(s.columnRight - s.columnLeft) / 4;
    p.Fill(centre - shaftHalf, p.U(s.arrowTop), centre + shaftHalf, p.U(s.headTop), kIconBlack);
    const int tip = p.U(s.slabTop);
    for (int y = p.U(s.headTop); y < tip; ++y)
        p.FillRow(y, centre - (tip - y), centre + (tip - y), kIconBlack);
}

void DrawSymbol(PixelPainter& p, const SymbolLayout& s) {
    // The column's top outline is the slab's bottom outline.
    p.FillFramed(p.U(s.columnLeft), p.U(s.slabBottom) - p.Outline(), p.U(s.columnRight),
                 p.U(s.columnBottom), kIconTeal);
    p.FillFramed(p.U(s.slabLeft), p.U(s.slabTop), p.U(s.slabRight), p.U(s.slabBottom), kIconTeal);
    DrawPyramid(p, s);
    DrawArrow(p, s);
}

// A white page with a black outline, its top right corner turned down along a 45° fold and
// showing the page's back in silver.
void DrawPage(PixelPainter& p, int size) {
    const int o = p.Outline();
    const int left = p.U(2), right = p.U(14);
    const int foldX = p.U(10), foldY = p.U(4);
    for (int y = 0; y < size; ++y) {
        const bool inFold = y < foldY;
        const int end = inFold ? foldX + y + 1 : right;  // the cut corner's edge, then the side
        p.FillRow(y, left, end, kIconBlack);
        if (y < o || y >= size - o) continue;  // top and bottom outlines
        p.FillRow(y, left + o, inFold ? foldX : right - o, kIconWhite);
        if (inFold && y < foldY - o) p.FillRow(y, foldX + o, end - o, kIconSilver);
    }
}

QImage TransparentImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

}  // namespace

QImage DrawProgramIcon(int size) {
    QImage image = TransparentImage(size);
    PixelPainter painter(image, size);
    DrawSymbol(painter, kProgramSymbol);
    return image;
}

QImage DrawDocumentIcon(int size) {
    QImage image = TransparentImage(size);
    PixelPainter painter(image, size);
    DrawPage(painter, size);
    DrawSymbol(painter, kPageSymbol);
    return image;
}

QImage DrawFileNoteMark() {
    QImage image(kFileNoteMarkSize, kFileNoteMarkSize, QImage::Format_ARGB32);
    image.fill(QColor::fromRgba(kIconBrightGreen));
    QPainter painter(&image);
    const QColor black = QColor::fromRgba(kIconBlack);
    painter.fillRect(QRect(5, 2, 3, 6), black);  // the stroke, rows 2 to 7
    painter.fillRect(QRect(5, 9, 3, 2), black);  // the dot, rows 9 and 10
    return image;
}

}  // namespace zarkelon
