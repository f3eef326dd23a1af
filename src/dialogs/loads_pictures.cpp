// The load-direction pictures of the loads dialog: two plan sketches with the load symbols.
#include "dialogs/loads_pictures.h"

#include <QFont>
#include <QPainter>
#include <QPolygon>

namespace zarkelon {
namespace {

const QColor kSlabGround(226, 232, 242);
const QColor kColumnFill(188, 188, 188);
const QColor kLoadRed(255, 0, 0);
const QColor kDimensionColour(100, 0, 255);
const QColor kAxisColour(80, 80, 80);

constexpr int kColumnHalf = 30;  // half of side a, pixels
constexpr int kEdgeHalfB = 42;   // half of side b of the edge column
constexpr int kArrow = 40;       // length of a moment arrow from the load point to its tip
constexpr int kHead = 10;        // length of an arrowhead

struct Box {
    int left, top, right, bottom;
};

// The directions that differ between the two slab kinds.
struct LoadForm {
    bool floor;
    int mz;  // +1: Mz points down the picture
    int my;  // +1: My points right
};

QFont LabelFont() {
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    font.setPixelSize(12);
    return font;
}

void Label(QPainter& p, int x, int y, const char* text, Qt::Alignment align) {
    // A box of 40 × 14 pixels around the anchor; `align` says which side of it the anchor is.
    QRect box(x, y, 40, 14);
    if (align & Qt::AlignHCenter) box.moveLeft(x - 20);
    if (align & Qt::AlignRight) box.moveRight(x);
    if (align & Qt::AlignVCenter) box.moveTop(y - 7);
    if (align & Qt::AlignBottom) box.moveBottom(y);
    p.drawText(box, static_cast<int>(align), QString::fromLatin1(text));
}

// A filled arrowhead with its tip at `tip`, pointing along (dx, dy), one of the four axes.
void ArrowHead(QPainter& p, QPoint tip, int dx, int dy, int length, int halfWidth) {
    const QPoint back(tip.x() - dx * length, tip.y() - dy * length);
    const QPoint side(dy * halfWidth, dx * halfWidth);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.drawPolygon(QPolygon({tip, back + side, back - side}));
    p.restore();
}

void Axes(QPainter& p, const Box& c, int cx, int cy, int belowTo) {
    p.setPen(QPen(kAxisColour, 1, Qt::DashDotLine));
    p.drawLine(c.left - 9, cy, c.right + 9, cy);
    p.drawLine(cx, c.top - 9, cx, belowTo);
}

void Column(QPainter& p, const Box& c) {
    p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(kColumnFill);
    p.drawRect(QRect(QPoint(c.left, c.top), QPoint(c.right, c.bottom)));
}

// A dimension between two points on one horizontal or vertical line, arrows pointing outward
// to the extension lines.
void Dimension(QPainter& p, QPoint from, QPoint to) {
    p.setPen(QPen(kDimensionColour, 1));
    p.setBrush(kDimensionColour);
    p.drawLine(from, to);
    const int dx = (to.x() > from.x()) - (to.x() < from.x());
    const int dy = (to.y() > from.y()) - (to.y() < from.y());
    ArrowHead(p, to, dx, dy, 7, 3);
    ArrowHead(p, from, -dx, -dy, 7, 3);
}

void ExtensionLine(QPainter& p, QPoint from, QPoint to) {
    p.setPen(QPen(kDimensionColour, 1));
    p.drawLine(from, to);
}

void LoadSymbol(QPainter& p, QPoint at, const LoadForm& form) {
    const int x = at.x();
    const int y = at.y();
    p.setBrush(kLoadRed);
    p.setPen(QPen(kLoadRed, 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(x, y, x, y + form.mz * (kArrow - kHead));
    p.drawLine(x, y, x + form.my * (kArrow - kHead), y);
    p.setPen(QPen(kLoadRed, 1));
    ArrowHead(p, QPoint(x, y + form.mz * kArrow), 0, form.mz, kHead, 5);
    ArrowHead(p, QPoint(x + form.my * kArrow, y), form.my, 0, kHead, 5);

    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(kLoadRed, 1.5));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(x + 0.5, y + 0.5), 10, 10);
    if (form.floor) {
        p.setPen(QPen(kLoadRed, 2));
        p.drawLine(QPointF(x - 6, y - 6), QPointF(x + 7, y + 7));
        p.drawLine(QPointF(x + 7, y - 6), QPointF(x - 6, y + 7));
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(kLoadRed);
        p.drawEllipse(QPointF(x + 0.5, y + 0.5), 3.5, 3.5);
    }
    p.restore();

    p.setPen(kLoadRed);
    if (form.floor)
        Label(p, x + 10, y - 25, "F", Qt::AlignLeft | Qt::AlignTop);
    else
        Label(p, x - 10, y - 25, "F", Qt::AlignRight | Qt::AlignTop);
    Label(p, x + 6, y + form.mz * (kArrow - 2), "Mz", Qt::AlignLeft | Qt::AlignVCenter);
    Label(p, x + form.my * 20, y - 5, "My", Qt::AlignHCenter | Qt::AlignBottom);
}

// A column b × a with the slab edge on its right at x0 from the column's centre.
void DrawEdgeSketch(QPainter& p, const LoadForm& form) {
    const int cx = kEdgeSketchCentre.x();
    const int cy = kEdgeSketchCentre.y();
    const Box c{cx - kEdgeHalfB, cy - kColumnHalf, cx + kEdgeHalfB, cy + kColumnHalf};
    const int edge = cx + 80;

    p.fillRect(QRect(QPoint(6, 8), QPoint(edge, 184)), kSlabGround);
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(edge, 8, edge, 184);
    Axes(p, c, cx, cy, 152);
    Column(p, c);

    ExtensionLine(p, {c.left, c.top - 3}, {c.left, 28});
    ExtensionLine(p, {c.right, c.top - 3}, {c.right, 28});
    Dimension(p, {c.left, 32}, {c.right, 32});
    Label(p, cx, 30, "b", Qt::AlignHCenter | Qt::AlignBottom);

    ExtensionLine(p, {c.left - 3, c.top}, {c.left - 18, c.top});
    ExtensionLine(p, {c.left - 3, c.bottom}, {c.left - 18, c.bottom});
    Dimension(p, {c.left - 14, c.top}, {c.left - 14, c.bottom});
    Label(p, c.left - 18, cy, "a", Qt::AlignRight | Qt::AlignVCenter);

    Dimension(p, {cx, 148}, {edge - 1, 148});
    Label(p, (cx + edge) / 2, 150, "x0", Qt::AlignHCenter | Qt::AlignTop);

    LoadSymbol(p, kEdgeSketchCentre, form);
}

// A square column a × a at a slab corner, both edges at x0 from the column's centre.
void DrawCornerSketch(QPainter& p, const LoadForm& form) {
    const int cx = kCornerSketchCentre.x();
    const int cy = kCornerSketchCentre.y();
    const Box c{cx - kColumnHalf, cy - kColumnHalf, cx + kColumnHalf, cy + kColumnHalf};
    const int edgeX = cx + 70;
    const int edgeY = cy - 70;

    p.fillRect(QRect(QPoint(214, edgeY), QPoint(edgeX, 184)), kSlabGround);
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygon({{edgeX, 184}, {edgeX, edgeY}, {214, edgeY}}));
    Axes(p, c, cx, cy, c.bottom + 9);
    Column(p, c);

    ExtensionLine(p, {c.left - 3, c.top}, {c.left - 18, c.top});
    ExtensionLine(p, {c.left - 3, c.bottom}, {c.left - 18, c.bottom});
    Dimension(p, {c.left - 14, c.top}, {c.left - 14, c.bottom});
    Label(p, c.left - 18, cy, "a", Qt::AlignRight | Qt::AlignVCenter);

    ExtensionLine(p, {c.left, c.bottom + 3}, {c.left, c.bottom + 20});
    ExtensionLine(p, {c.right, c.bottom + 3}, {c.right, c.bottom + 20});
    Dimension(p, {c.left, c.bottom + 16}, {c.right, c.bottom + 16});
    Label(p, cx, c.bottom + 17, "a", Qt::AlignHCenter | Qt::AlignTop);

    ExtensionLine(p, {cx, c.bottom + 30}, {cx, c.bottom + 38});
    Dimension(p, {cx, c.bottom + 34}, {edgeX - 1, c.bottom + 34});
    Label(p, (cx + edgeX) / 2, c.bottom + 35, "x0", Qt::AlignHCenter | Qt::AlignTop);

    ExtensionLine(p, {c.right + 12, cy}, {edgeX - 10, cy});
    Dimension(p, {edgeX - 14, cy}, {edgeX - 14, edgeY + 1});
    Label(p, edgeX - 17, (cy + edgeY) / 2 + 4, "x0", Qt::AlignRight | Qt::AlignVCenter);

    LoadSymbol(p, kCornerSketchCentre, form);
}

}  // namespace

QImage DrawLoadsPicture(int bitmap, qreal ratio) {
    const bool floor = bitmap == kFloorLoadsBitmap;
    const LoadForm form{floor, floor ? +1 : -1, floor ? -1 : +1};
    // Drawn in picture pixels at the screen's device pixel ratio, so that it stays sharp.
    QImage image(qRound(kLoadsPictureWidth * ratio), qRound(kLoadsPictureHeight * ratio),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(LabelFont());
    DrawEdgeSketch(p, form);
    DrawCornerSketch(p, form);
    p.setPen(QPen(QColor(160, 160, 160), 1));
    p.drawLine(kLoadsPictureWidth / 2, 6, kLoadsPictureWidth / 2, kLoadsPictureHeight - 7);
    return image;
}

}  // namespace zarkelon
