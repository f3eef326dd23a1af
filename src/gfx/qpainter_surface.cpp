// The drawing surface on a QPainter: window, printer, image or PDF.
#include "gfx/qpainter_surface.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPolygon>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <algorithm>
#include <cmath>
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

// A pen of width 0 draws as one of width 1: one page unit, also where a unit is more than
// one of the device's pixels.
int PenWidth(const Pen& pen) {
    return pen.width > 0 ? pen.width : 1;
}

// Where outlines go on a device whose pixels are finer than the page's units.
//
// On a device of one pixel per unit, Qt puts an aliased line of odd width that runs along an
// axis with its extra pixel to the right of or below its integer coordinate: a one-unit line
// at x covers the unit x, as the page's boxes with exclusive right and bottom edges expect.
// On a finer device the same pen is an even number of pixels wide and Qt centres it on x, half
// a unit up and to the left of where the page puts it: the plan's dimension line would touch
// the column's edge. Moved by half a unit, such outlines cover the same units on both
// devices. Even widths are centred on both devices and stay; slanted lines and edges stay
// too, as Qt already draws them through the units they cross.
double StrokeOffset(double devicePixelRatio, const Pen& pen) {
    return devicePixelRatio != 1.0 && PenWidth(pen) % 2 == 1 ? 0.5 : 0.0;
}

QRectF Moved(const QRect& box, double by) {
    return QRectF(box).translated(by, by);
}

// A line along an axis moved across itself by `by`; it still covers the units from its
// start up to, not including, its end.
std::pair<QPointF, QPointF> MovedAcross(QPoint from, QPoint to, double by) {
    const QPointF across = from.y() == to.y() ? QPointF(0, by) : QPointF(by, 0);
    return {QPointF(from) + across, QPointF(to) + across};
}

// Where an edge from `from` to `to` moves: across itself when it runs along an axis.
QPointF EdgeShift(QPointF from, QPointF to, double by) {
    if (from.y() == to.y()) return {0, by};
    if (from.x() == to.x()) return {by, 0};
    return {};
}

double Cross(QPointF a, QPointF b) {
    return a.x() * b.y() - a.y() * b.x();
}

// A polygon whose edges along the axes are moved across themselves by `by` and whose slanted
// edges stay: each corner goes to where its two edges, so placed, meet. Where they meet at so
// flat an angle that the corner would travel more than a unit along them, it moves only as
// its edge along the axis does.
QPolygonF MovedEdges(const QPolygon& polygon, double by) {
    const qsizetype n = polygon.size();
    QPolygonF moved(n);
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF prev = polygon[(i + n - 1) % n], at = polygon[i], next = polygon[(i + 1) % n];
        const QPointF in = at - prev, out = next - at;
        const QPointF inShift = EdgeShift(prev, at, by), outShift = EdgeShift(at, next, by);
        if (inShift == outShift) {
            moved[i] = at + outShift;
            continue;
        }
        const double turn = Cross(in, out);
        const QPointF meet =
            turn != 0.0 ? at + inShift + in * (Cross(outShift - inShift, out) / turn) : at;
        const QPointF travel = meet - at;
        const bool flat = turn == 0.0 || std::hypot(travel.x(), travel.y()) > 1.0;
        moved[i] = flat ? at + inShift + outShift : meet;
    }
    return moved;
}

}  // namespace

QPainterSurface::QPainterSurface(QPainter& painter, PictureImageCache* pictureImages)
    : painter_(painter),
      pictureImages_(pictureImages),
      deviceTransform_(painter.transform()),
      devicePixelRatio_(painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0) {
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
    pen.setWidth(PenWidth(pen_));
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
    const QRect box = StrokeBox(left, top, right, bottom);
    const double by = StrokeOffset(devicePixelRatio_, pen_);
    if (by == 0.0) {
        painter_.drawRect(box);
        return;
    }
    painter_.fillRect(box, painter_.brush());
    // The moved outline, from the box's left edge round to its top edge: its two ends reach
    // the outer corner and overlap there, which a closed outline would leave half drawn, and
    // the dashes start at the box's outer left edge.
    const QRectF line = Moved(box, by);
    const double half = PenWidth(pen_) / 2.0;
    const QPointF outline[] = {{line.left() - half, line.top()},
                               line.topRight(),
                               line.bottomRight(),
                               line.bottomLeft(),
                               {line.left(), line.top() - half}};
    StrokeOnly(painter_.pen(), [&] { painter_.drawPolyline(outline, 5); });
}

void QPainterSurface::Ellipse(int left, int top, int right, int bottom) {
    const QRect box = StrokeBox(left, top, right, bottom);
    const double by = StrokeOffset(devicePixelRatio_, pen_);
    if (by == 0.0) {
        painter_.drawEllipse(box);
        return;
    }
    FillOnly([&] { painter_.drawEllipse(box); });
    StrokeOnly(painter_.pen(), [&] { painter_.drawEllipse(Moved(box, by)); });
}

void QPainterSurface::Polygon(std::span<const Point> points) {
    QPolygon polygon;
    for (const Point& p : points) polygon << QPoint(p.x, p.y);
    const double by = StrokeOffset(devicePixelRatio_, pen_);
    if (by == 0.0) {
        painter_.drawPolygon(polygon, Qt::OddEvenFill);
        return;
    }
    FillOnly([&] { painter_.drawPolygon(polygon, Qt::OddEvenFill); });
    const QPolygonF outline = MovedEdges(polygon, by);
    StrokeOnly(painter_.pen(), [&] { painter_.drawPolygon(outline, Qt::OddEvenFill); });
}

template <typename Draw>
void QPainterSurface::FillOnly(Draw draw) {
    painter_.setPen(Qt::NoPen);
    draw();
    ApplyPenAndBrush();
}

template <typename Draw>
void QPainterSurface::StrokeOnly(const QPen& pen, Draw draw) {
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
    draw();
    ApplyPenAndBrush();
}

void QPainterSurface::MoveTo(int x, int y) {
    position_ = {x, y};
}

void QPainterSurface::LineTo(int x, int y) {
    const QPoint from(position_.x, position_.y), to(x, y);
    const bool alongAxis = from.x() == to.x() || from.y() == to.y();
    if (const double by = StrokeOffset(devicePixelRatio_, pen_); by != 0.0 && alongAxis) {
        const auto [start, end] = MovedAcross(from, to, by);
        painter_.drawLine(start, end);
    } else {
        painter_.drawLine(from, to);
    }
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

TextExtent QPainterSurface::MeasureText(std::string_view text) const {
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QFontMetrics metrics(painter_.font());
    const int width =
        s.isEmpty() ? 0
                    : std::max(metrics.horizontalAdvance(s), metrics.boundingRect(s).right() + 1);
    return {width, metrics.height()};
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
    // One pixel per unit, the picture is stretched pixel by pixel, as the page always drew it.
    // On a finer device it is stretched more than its pixels allow for (the page's 0.6 becomes
    // 1.2 pixels a picture pixel at twice the density), and repeating every fifth pixel would
    // make its edges steps of uneven sizes: it is interpolated instead.
    const bool smooth = devicePixelRatio_ != 1.0;
    if (smooth) painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter_.drawImage(QRect(x, y, w, h), image);
    if (smooth) painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

}  // namespace zarkelon
