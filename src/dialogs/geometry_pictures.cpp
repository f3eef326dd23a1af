// The four geometry pictures: a middle, an edge, a square corner and an asymmetric corner
// column, each with its design contour, slab edges, load and named dimensions.
#include "dialogs/geometry_pictures.h"

#include <QList>
#include <QRgb>

#include "dialogs/geometry_sketch.h"

namespace zarkelon {
namespace {

using A = LabelAnchor;

// The standard 16 colours, the palette of the 16-colour picture.
const QList<QRgb> kSixteenColours = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

// A white picture of the given size drawn by `draw`; smooth as the sketch takes it.
QImage DrawPicture(int width, int height, qreal ratio, bool smooth, void (*draw)(GeometrySketch&)) {
    QImage image(qRound(width * ratio), qRound(height * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    {
        GeometrySketch sketch(image, smooth);
        draw(sketch);
    }
    return image;
}

// Free-standing column: contour all round, F at the centre.
void DrawMiddlePicture(GeometrySketch& s) {
    s.Contour({{84, 67}, {246, 67}, {246, 203}, {84, 203}, {84, 67}});
    s.Column(QRect(QPoint(110, 93), QPoint(220, 177)));
    s.Axis({64, 135}, {266, 135});
    s.Axis({165, 50}, {165, 220});
    s.Force({165, 135}, 10);
    s.Label({181, 117}, "F", A::LeftMiddle, true);

    s.Extension({110, 89}, {110, 31});
    s.Extension({220, 89}, {220, 31});
    s.Dimension({110, 36}, {220, 36});
    s.Label({165, 25}, "b", A::Centre);
    s.Extension({106, 93}, {37, 93});
    s.Extension({106, 177}, {37, 177});
    s.Dimension({42, 93}, {42, 177});
    s.Label({30, 135}, "a", A::Centre);

    s.Dimension({220, 113}, {246, 113});
    s.Label({252, 113}, "h0/2", A::LeftMiddle);
    s.Dimension({196, 177}, {196, 203});
    s.Label({196, 216}, "h0/2", A::Centre);
}

// Column at the slab edge on the right: the contour runs out to the edge, and with a capital
// F acts between the centre line and the edge.
void DrawEdgePicture(GeometrySketch& s) {
    s.Contour({{240, 90}, {90, 90}, {90, 238}, {240, 238}});
    s.Column(QRect(QPoint(116, 116), QPoint(200, 212)));
    s.Edge({240, 64}, {240, 266});
    s.Axis({68, 164}, {236, 164});
    s.Axis({158, 22}, {158, 250});
    s.Axis({186, 46}, {186, 182});
    s.Force({186, 164}, 9);
    s.Label({203, 148}, "F", A::LeftMiddle, true);

    s.Extension({240, 62}, {240, 24});
    s.Dimension({158, 30}, {240, 30});
    s.Label({199, 19}, "x0", A::Centre);
    s.Dimension({186, 52}, {240, 52});
    s.Label({213, 41}, "x1", A::Centre);

    s.Extension({112, 116}, {35, 116});
    s.Extension({112, 212}, {35, 212});
    s.Dimension({40, 116}, {40, 212});
    s.Label({28, 164}, "a", A::Centre);
    s.Extension({116, 216}, {116, 267});
    s.Extension({200, 216}, {200, 267});
    s.Dimension({116, 262}, {200, 262});
    s.Label({158, 276}, "b", A::Centre);

    s.Dimension({90, 136}, {116, 136});
    s.Label({84, 136}, "h0/2", A::RightMiddle);
    s.Dimension({136, 212}, {136, 238});
    s.Label({136, 251}, "h0/2", A::Centre);
}

// Square column at the slab corner, top and right edges: the contour runs out to both edges
// and F lies on the diagonal through the corner.
void DrawCornerPicture(GeometrySketch& s) {
    s.Offset(0, -18);
    s.Contour({{96, 56}, {96, 192}, {232, 192}});
    s.Column(QRect(QPoint(122, 86), QPoint(202, 166)));
    s.Edge({30, 56}, {232, 56});
    s.Edge({232, 56}, {232, 256});
    s.Axis({232, 56}, {84, 204});
    s.Axis({110, 126}, {214, 126});
    s.Axis({162, 72}, {162, 224});
    s.Axis({186, 84}, {186, 242});
    s.Force({186, 102}, 9);
    s.Label({206, 110}, "F", A::LeftMiddle, true);

    s.Dimension({162, 218}, {232, 218});
    s.Label({209, 207}, "x0", A::Centre);
    s.Dimension({186, 236}, {232, 236});
    s.Label({209, 249}, "x1", A::Centre);

    s.Extension({118, 86}, {39, 86});
    s.Extension({118, 166}, {39, 166});
    s.Dimension({44, 86}, {44, 166});
    s.Label({32, 126}, "a", A::Centre);

    s.Dimension({96, 146}, {122, 146});
    s.Label({90, 146}, "h0/2", A::RightMiddle);
    s.Dimension({142, 166}, {142, 192});
    s.Label({142, 205}, "h0/2", A::Centre);
}

// Column a by b at the slab corner, top and right edges at their own distances x0 and y0 from
// the centre lines; F at the centre.
void DrawAsymCornerPicture(GeometrySketch& s) {
    s.Contour({{75, 52}, {75, 179}, {230, 179}});
    s.Column(QRect(QPoint(101, 83), QPoint(191, 153)));
    s.Edge({20, 52}, {230, 52});
    s.Edge({230, 52}, {230, 252});
    s.Axis({146, 22}, {146, 196});
    s.Axis({58, 118}, {258, 118});
    s.Force({146, 118}, 9);
    s.Label({160, 100}, "F", A::LeftMiddle, true);

    s.Extension({230, 50}, {230, 22});
    s.Dimension({146, 28}, {230, 28});
    s.Label({188, 16}, "x0", A::Centre);
    s.Extension({232, 52}, {258, 52});
    s.Dimension({252, 52}, {252, 118});
    s.Label({267, 85}, "y0", A::Centre);

    s.Extension({97, 83}, {25, 83});
    s.Extension({97, 153}, {25, 153});
    s.Dimension({30, 83}, {30, 153});
    s.Label({18, 118}, "a", A::Centre);
    s.Extension({101, 157}, {101, 241});
    s.Extension({191, 157}, {191, 241});
    s.Dimension({101, 236}, {191, 236});
    s.Label({146, 250}, "b", A::Centre);

    s.Dimension({75, 138}, {101, 138});
    s.Label({69, 138}, "h0/2", A::RightMiddle);
    s.Dimension({124, 153}, {124, 179});
    s.Label({124, 192}, "h0/2", A::Centre);
}

}  // namespace

QImage GeometryPicture(int bitmapId, qreal ratio) {
    switch (bitmapId) {
        case kMiddlePicture:
            return DrawPicture(317, 251, ratio, true, DrawMiddlePicture);
        case kEdgePicture:
            return DrawPicture(281, 286, ratio, true, DrawEdgePicture);
        case kCornerPicture:
            return DrawPicture(268, 272, ratio, true, DrawCornerPicture);
        case kAsymCornerPicture:
            // Drawn without smoothing in the standard colours only, then stored with them.
            return DrawPicture(280, 272, ratio, false, DrawAsymCornerPicture)
                .convertToFormat(QImage::Format_Indexed8, kSixteenColours, Qt::ThresholdDither);
        default:
            return {};
    }
}

}  // namespace zarkelon
