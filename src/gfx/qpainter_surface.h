// The drawing surface on a QPainter: window, printer, image or PDF.
#pragma once

#include <QPainter>
#include <QTransform>

#include "gfx/picture_image_cache.h"
#include "surface/surface.h"

namespace zarkelon {

// Draws on a painter that the caller owns and keeps active while this object lives; it
// turns antialiasing off. The painter's transform at construction is the device mapping that
// the viewport origin shifts. The surface starts in the state of a fresh Surface. Pictures
// are converted through `pictureImages` when one is given (the caller keeps it, usually from
// one paint to the next), else on every draw.
//
// Follows the conventions of the Windows graphics interface: a rectangle (l, t, r, b) with a
// one-pixel pen covers pixels l..r-1; text is placed by
// its top edge in the painter's current font; opaque background mode fills the text's box
// with white first.
//
// The units are the device's logical pixels. On a device of more than one pixel a unit (a
// high-density screen, whose device pixel ratio is above 1) lines, boxes and the edges of
// polygons along the axes cover the same units as at one pixel per unit, a pen of width w
// is w units wide, texts and slanted lines are drawn in the device's finer pixels and
// pictures are interpolated. At one pixel per unit pictures are stretched pixel by pixel.
class QPainterSurface final : public Surface {
public:
    explicit QPainterSurface(QPainter& painter, PictureImageCache* pictureImages = nullptr);

    Pen SelectPen(const Pen& pen) override;
    Brush SelectBrush(const Brush& brush) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void Polygon(std::span<const Point> points) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void TextOut(int x, int y, std::string_view text) override;
    // QFontMetrics of the painter's font on its device: the advance TextOut places the text by,
    // or the ink's right edge where a glyph reaches past it.
    TextExtent MeasureText(std::string_view text) const override;
    Rgb SetTextColor(Rgb colour) override;
    TextAlign SetTextAlign(TextAlign align) override;
    BkMode SetBkMode(BkMode mode) override;
    Point SetViewportOrigin(int x, int y) override;
    void DrawPicture(int x, int y, int w, int h, const PictureView& picture) override;

private:
    void ApplyPenAndBrush();
    // On a device finer than the page's units an outline of odd width is drawn apart from
    // its interior, moved as StrokeOffset in the .cpp tells; these draw one of the two.
    template <typename Draw>
    void FillOnly(Draw draw);
    template <typename Draw>
    void StrokeOnly(const QPen& pen, Draw draw);

    QPainter& painter_;
    PictureImageCache* pictureImages_;
    QTransform deviceTransform_;
    double devicePixelRatio_;
    Pen pen_;
    Brush brush_;
    Rgb textColour_ = kBlack;
    TextAlign align_ = TextAlign::LeftTop;
    BkMode bkMode_ = BkMode::Opaque;
    Point origin_;
    Point position_;
};

}  // namespace zarkelon
