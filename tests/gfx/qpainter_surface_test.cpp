// The QPainter surface on an image: exclusive boxes, no antialiasing, viewport origin, text
// background and stretched palette pictures.
#include "gfx/qpainter_surface.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <set>
#include <vector>

namespace zarkelon {
namespace {

constexpr QRgb kBackground = qRgb(0, 0, 255);

QImage Canvas(int w = 40, int h = 40) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(kBackground);
    return image;
}

// Draws on a fresh surface over the image and finishes the painter.
template <typename Draw>
QImage Drawn(Draw draw, QImage image = Canvas()) {
    QPainter painter(&image);
    QPainterSurface surface(painter);
    draw(surface);
    painter.end();
    return image;
}

TEST(QPainterSurface, RectangleCoversLeftTopToRightBottomExclusive) {
    const QImage image = Drawn([](Surface& s) { s.Rectangle(10, 10, 20, 20); });
    const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255);
    EXPECT_EQ(image.pixel(10, 15), black);
    EXPECT_EQ(image.pixel(19, 15), black);
    EXPECT_EQ(image.pixel(20, 15), kBackground);
    EXPECT_EQ(image.pixel(9, 15), kBackground);
    EXPECT_EQ(image.pixel(15, 10), black);
    EXPECT_EQ(image.pixel(15, 19), black);
    EXPECT_EQ(image.pixel(15, 20), kBackground);
    EXPECT_EQ(image.pixel(15, 15), white);  // the fresh surface's white brush
}

TEST(QPainterSurface, NoAntialiasingOnlyPureColoursAppear) {
    const QImage image = Drawn([](Surface& s) {
        s.SelectPen(Pen{PenStyle::Solid, 1, Rgb{255, 0, 0}});
        s.SelectBrush(Brush{Rgb{0, 255, 0}});
        s.Ellipse(3, 5, 31, 27);
        const std::vector<Point> triangle{{2, 38}, {37, 30}, {20, 33}};
        s.Polygon(triangle);
        s.SelectPen(Pen{PenStyle::Dash, 2, Rgb{255, 0, 0}});
        s.MoveTo(0, 0);
        s.LineTo(39, 23);
    });
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    }
    EXPECT_EQ(colours, (std::set<QRgb>{kBackground, qRgb(255, 0, 0), qRgb(0, 255, 0)}));
}

TEST(QPainterSurface, ViewportOriginShiftsLaterDrawing) {
    const QImage image = Drawn([](Surface& s) {
        EXPECT_EQ(s.SetViewportOrigin(5, 7), (Point{0, 0}));
        s.Rectangle(10, 10, 20, 20);
    });
    EXPECT_EQ(image.pixel(15, 10), kBackground);
    EXPECT_EQ(image.pixel(20, 17), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(24, 22), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(25, 22), kBackground);
}

// Whether any pixel in the box has the colour.
bool AnyPixel(const QImage& image, QRect box, QRgb colour) {
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (image.pixel(x, y) == colour) return true;
        }
    }
    return false;
}

TEST(QPainterSurface, OpaqueTextFillsItsBoxWhiteTransparentDoesNot) {
    const QRgb white = qRgb(255, 255, 255);
    for (BkMode mode : {BkMode::Opaque, BkMode::Transparent}) {
        const QImage image = Drawn(
            [mode](Surface& s) {
                s.SetBkMode(mode);
                s.SetTextColor(Rgb{255, 0, 0});
                s.TextOut(4, 4, "h0/2");
            },
            Canvas(80, 40));
        EXPECT_EQ(AnyPixel(image, QRect(4, 4, 60, 30), white), mode == BkMode::Opaque);
        EXPECT_TRUE(AnyPixel(image, QRect(4, 4, 60, 30), qRgb(255, 0, 0)));
        // The text hangs below its point: nothing above it or left of it.
        EXPECT_FALSE(AnyPixel(image, QRect(0, 0, 80, 4), qRgb(255, 0, 0)));
        EXPECT_FALSE(AnyPixel(image, QRect(0, 0, 4, 40), qRgb(255, 0, 0)));
    }
}

TEST(QPainterSurface, CentredTextStraddlesItsPoint) {
    const QImage image = Drawn(
        [](Surface& s) {
            s.SetTextAlign(TextAlign::CenterTop);
            s.SetBkMode(BkMode::Transparent);
            s.SetTextColor(Rgb{255, 0, 0});
            s.TextOut(40, 4, "x0x0");
        },
        Canvas(80, 40));
    EXPECT_TRUE(AnyPixel(image, QRect(0, 0, 40, 40), qRgb(255, 0, 0)));
    EXPECT_TRUE(AnyPixel(image, QRect(41, 0, 39, 40), qRgb(255, 0, 0)));
}

// A 2 by 2 picture of 8 bits per pixel, rows bottom-up and padded to 4 bytes.
TEST(QPainterSurface, PalettePictureIsStretchedWithItsColoursInItsRowOrder) {
    // The same picture stored bottom row first, as usual, and top row first.
    for (const bool topDown : {false, true}) {
        SCOPED_TRACE(topDown ? "top-down" : "bottom-up");
        const std::vector<std::uint8_t> bottom{0, 1, 0, 0};  // red, green
        const std::vector<std::uint8_t> top{2, 3, 0, 0};     // blue, yellow
        std::vector<std::uint8_t> bits = topDown ? top : bottom;
        const std::vector<std::uint8_t>& second = topDown ? bottom : top;
        bits.insert(bits.end(), second.begin(), second.end());
        PictureView picture{2, 2, 8, bits, {}};
        picture.topDown = topDown;
        picture.palette[0] = {255, 0, 0};
        picture.palette[1] = {0, 255, 0};
        picture.palette[2] = {0, 0, 255};
        picture.palette[3] = {255, 255, 0};
        const QImage image =
            Drawn([&](Surface& s) { s.DrawPicture(10, 10, 20, 20, picture); }, Canvas(40, 40));
        EXPECT_EQ(image.pixel(10, 10), qRgb(0, 0, 255));
        EXPECT_EQ(image.pixel(29, 10), qRgb(255, 255, 0));
        EXPECT_EQ(image.pixel(10, 29), qRgb(255, 0, 0));
        EXPECT_EQ(image.pixel(29, 29), qRgb(0, 255, 0));
        EXPECT_EQ(image.pixel(19, 19), qRgb(0, 0, 255));
        EXPECT_EQ(image.pixel(20, 20), qRgb(0, 255, 0));
        EXPECT_EQ(image.pixel(30, 30), kBackground);
        EXPECT_EQ(image.pixel(9, 9), kBackground);
    }
}

TEST(QPainterSurface, PictureWithTooFewBytesDrawsNothing) {
    const std::vector<std::uint8_t> bits{0, 1, 0, 0};  // one row of two
    PictureView picture{2, 2, 8, bits, {}};
    picture.palette[0] = {255, 0, 0};
    const QImage image = Drawn([&](Surface& s) { s.DrawPicture(0, 0, 40, 40, picture); });
    EXPECT_FALSE(AnyPixel(image, QRect(0, 0, 40, 40), qRgb(255, 0, 0)));
}

}  // namespace
}  // namespace zarkelon
