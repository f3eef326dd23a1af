// The drawing surface on a QPainter: window, printer, image or PDF.
#include "gfx/qpainter_surface.h"

#include <QFontMetrics>
#include <QPolygon>
#include <QString>
#include <utility>

#include "gfx/picture_image.h"

namespace zarkelon {

namespace {

QColor ToQColor(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

Qt::PenStyle ToQtStyle(PenStyle style) {
    switch (style) {
        case PenStyle::Solid:
            return Qt::SolidLine;
        case PenStyle::Dash:
            return Qt::DashLine;
        case PenStyle::DashDot:
            return Qt::DashDotLine;
    }
    return Qt::SolidLine;
}

// The box Qt strokes for a bounding box with exclusive right and bottom edges: Qt's aliased
// outline of a w-wide box covers w + 1 pixels, so one pixel comes off each size.
QRect StrokeBox(int left, int top, int right, int bottom) {
    return QRect(left, top, right - left - 1, bottom - top - 1);
}

}  // namespace

QPainterSurface::QPainterSurface(QPainter& painter, PictureImageCache* pictureImages)
    : painter_(painter), pictureImages_(pictureImages), deviceTransform_(painter.transform()) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, false);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
    QFont font = painter_.font();
    font.setStyleStrategy(QFont::NoAntialias);
    painter_.setFont(font);
    ApplyPenAndBrush();
}

void QPainterSurface::ApplyPenAndBrush() {
    QPen pen(ToQColor(pen_.colour));
    pen.setWidth(pen_.width);
    pen.setStyle(ToQtStyle(pen_.style));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(pen);
    painter_.setBrush(QBrush(ToQColor(brush_.colour)));
}

Pen QPainterSurface::SelectPen(const Pen& pen) {
    const Pen previous = std::exchange(pen_, pen);
    ApplyPenAndBrush();
    return previous;
}

Brush QPainterSurface::SelectBrush(const Brush& brush) {
    const Brush previous = std::exchange(brush_, brush);
    ApplyPenAndBrush();
    return previous;
}

void QPainterSurface::Rectangle(int left, int top, int right, int bottom) {
    painter_.drawRect(StrokeBox(left, top, right, bottom));
}

void QPainterSurface::Ellipse(int left, int top, int right, int bottom) {
    painter_.drawEllipse(StrokeBox(left, top, right, bottom));
}

void QPainterSurface::Polygon(std::span<const Point> points) {
    QPolygon polygon;
    for (const Point& p : points) polygon << QPoint(p.x, p.y);
    painter_.drawPolygon(polygon, Qt::OddEvenFill);
}

void QPainterSurface::MoveTo(int x, int y) {
    position_ = {x, y};
}

void QPainterSurface::LineTo(int x, int y) {
    painter_.drawLine(QPoint(position_.x, position_.y), QPoint(x, y));
    position_ = {x, y};
}

void QPainterSurface::TextOut(int x, int y, std::string_view text) {
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QFontMetrics metrics(painter_.font());
    const int width = metrics.horizontalAdvance(s);
    const int left = align_ == TextAlign::CenterTop ? x - width / 2 : x;
    if (bkMode_ == BkMode::Opaque) {
        painter_.fillRect(QRect(left, y, width, metrics.height()), Qt::white);
    }
    painter_.setPen(ToQColor(textColour_));
    painter_.drawText(QPoint(left, y + metrics.ascent()), s);
    ApplyPenAndBrush();
}

Rgb QPainterSurface::SetTextColor(Rgb colour) {
    return std::exchange(textColour_, colour);
}

TextAlign QPainterSurface::SetTextAlign(TextAlign align) {
    return std::exchange(align_, align);
}

BkMode QPainterSurface::SetBkMode(BkMode mode) {
    return std::exchange(bkMode_, mode);
}

Point QPainterSurface::SetViewportOrigin(int x, int y) {
    const Point previous = std::exchange(origin_, Point{x, y});
    painter_.setTransform(QTransform::fromTranslate(x, y) * deviceTransform_);
    return previous;
}

void QPainterSurface::DrawPicture(int x, int y, int w, int h, const PictureView& picture) {
    if (w <= 0 || h <= 0) return;
    const QImage image =
        pictureImages_ != nullptr ? pictureImages_->Image(picture) : PictureToImage(picture);
    if (image.isNull()) return;
    painter_.drawImage(QRect(x, y, w, h), image);
}

}  // namespace zarkelon
