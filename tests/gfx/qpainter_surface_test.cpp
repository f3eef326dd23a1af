// The QPainter surface on an image: exclusive boxes, no antialiasing, viewport origin, text
// background and stretched palette pictures, at one pixel per unit and on denser devices.
#include "gfx/qpainter_surface.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <functional>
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

// On a device of `ratio` pixels a unit (a high-density screen): the image is `units` units
// square, blue, and the drawing is in units.
QImage DrawnAt(double ratio, const std::function<void(Surface&)>& draw, int units = 40) {
    const int side = static_cast<int>(std::lround(units * ratio));
    QImage image(side, side, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(kBackground);
    QPainter painter(&image);
    QPainterSurface surface(painter);
    draw(surface);
    painter.end();
    return image;
}

// The pixels of the twice-as-dense image whose colour is not that of their unit in the image
// of one pixel per unit.
int PixelsOffTheirUnit(const QImage& one, const QImage& two) {
    int off = 0;
    for (int y = 0; y < two.height(); ++y) {
        for (int x = 0; x < two.width(); ++x) off += two.pixel(x, y) != one.pixel(x / 2, y / 2);
    }
    return off;
}

// The 2 × 2 blocks of the twice-as-dense image (one per unit) whose four pixels are not all
// of one colour: detail finer than a unit.
int MixedBlocks(const QImage& two) {
    int mixed = 0;
    for (int y = 0; y + 1 < two.height(); y += 2) {
        for (int x = 0; x + 1 < two.width(); x += 2) {
            const QRgb c = two.pixel(x, y);
            mixed += two.pixel(x + 1, y) != c || two.pixel(x, y + 1) != c ||
                     two.pixel(x + 1, y + 1) != c;
        }
    }
    return mixed;
}

std::set<QRgb> Colours(const QImage& image) {
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    }
    return colours;
}

// At twice the density a unit is two pixels each way. Lines and boxes along the axes cover
// exactly the units they cover at one pixel per unit, whatever their width, style and
// direction: a one-unit line is two pixels wide and none is half a unit off.
TEST(QPainterSurfaceAtDoubleDensity, OutlinesAlongTheAxesCoverTheirUnits) {
    const auto line = [](Pen pen, Point from, Point to) {
        return [=](Surface& s) {
            s.SelectPen(pen);
            s.MoveTo(from.x, from.y);
            s.LineTo(to.x, to.y);
        };
    };
    const auto box = [](Pen pen, Brush brush) {
        return [=](Surface& s) {
            s.SelectPen(pen);
            s.SelectBrush(brush);
            s.Rectangle(5, 6, 30, 33);
        };
    };
    const Rgb red{255, 0, 0};
    struct Case {
        const char* what;
        std::function<void(Surface&)> draw;
    } cases[] = {
        {"one unit, rightwards", line(Pen{PenStyle::Solid, 1}, {5, 10}, {30, 10})},
        {"one unit, leftwards", line(Pen{PenStyle::Solid, 1}, {30, 10}, {5, 10})},
        {"one unit, downwards", line(Pen{PenStyle::Solid, 1}, {10, 5}, {10, 30})},
        {"one unit, upwards", line(Pen{PenStyle::Solid, 1}, {10, 30}, {10, 5})},
        {"width 0", line(Pen{PenStyle::Solid, 0}, {5, 10}, {30, 10})},
        {"width 2", line(Pen{PenStyle::Solid, 2, red}, {10, 5}, {10, 30})},
        {"width 3", line(Pen{PenStyle::Solid, 3, red}, {10, 30}, {10, 5})},
        {"width 4", line(Pen{PenStyle::Solid, 4}, {5, 10}, {30, 10})},
        {"dashed", line(Pen{PenStyle::Dash, 1}, {37, 10}, {3, 10})},
        {"dash-dot", line(Pen{PenStyle::DashDot, 1}, {10, 2}, {10, 37})},
        {"box, one unit", box(Pen{PenStyle::Solid, 1, red}, Brush{{0, 255, 0}})},
        {"box, width 2", box(Pen{PenStyle::Solid, 2}, Brush{})},
        {"box, width 3", box(Pen{PenStyle::Solid, 3}, Brush{{0, 255, 0}})},
        {"dashed box, width 2", box(Pen{PenStyle::Dash, 2}, Brush{})},
        {"polygon along the axes, width 3",
         [=](Surface& s) {
             s.SelectPen(Pen{PenStyle::Solid, 3, red});
             const std::vector<Point> ell{{5, 6}, {29, 6}, {29, 12}, {15, 12}, {15, 32}, {5, 32}};
             s.Polygon(ell);
         }},
        {"box past the viewport origin",
         [&](Surface& s) {
             s.SetViewportOrigin(3, 4);
             box(Pen{PenStyle::Solid, 1}, Brush{})(s);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QImage one = DrawnAt(1, c.draw), two = DrawnAt(2, c.draw);
        ASSERT_EQ(two.size(), QSize(80, 80));
        EXPECT_EQ(PixelsOffTheirUnit(one, two), 0);
    }
}

// An arrowhead (the load symbol's): its slanted sides are drawn finer, its base along the
// axis covers the unit it covers at one pixel per unit, so that it meets the arrow's shaft.
TEST(QPainterSurfaceAtDoubleDensity, ArrowheadsBaseCoversItsUnit) {
    const auto draw = [](Surface& s) {
        s.SelectPen(Pen{PenStyle::Solid, 1, Rgb{255, 0, 0}});
        s.SelectBrush(Brush{Rgb{255, 0, 0}});
        const std::vector<Point> head{{20, 14}, {20, 26}, {10, 20}};
        s.Polygon(head);
    };
    const QImage one = DrawnAt(1, draw), two = DrawnAt(2, draw);
    const QRgb red = qRgb(255, 0, 0);
    for (int y = 16; y <= 24; ++y) {
        SCOPED_TRACE(y);
        ASSERT_EQ(one.pixel(20, y), red);
        ASSERT_EQ(one.pixel(21, y), kBackground);
        for (const int row : {2 * y, 2 * y + 1}) {
            EXPECT_EQ(two.pixel(41, row), red);
            EXPECT_EQ(two.pixel(42, row), kBackground);
        }
    }
    EXPECT_EQ(Colours(two), (std::set<QRgb>{kBackground, red}));
}

// A sliver, whose slanted edge meets its edge along the axis at a very flat angle: the moved
// edges would meet far from the tip and leave it without an outline. The corner stays at its
// tip instead, and the top edge is outlined to its end.
TEST(QPainterSurfaceAtDoubleDensity, SliversTipKeepsItsOutline) {
    const std::vector<Point> sliver{{2, 10}, {38, 10}, {2, 12}};
    const QImage two = DrawnAt(2, [&](Surface& s) { s.Polygon(sliver); });
    const QRgb black = qRgb(0, 0, 0);
    for (int x = 2 * 3; x < 2 * 37; ++x) {
        EXPECT_EQ(two.pixel(x, 2 * 10), black) << x;
        EXPECT_EQ(two.pixel(x, 2 * 10 + 1), black) << x;
    }
    for (int y = 0; y < two.height(); ++y) {
        for (int x = 0; x < two.width(); ++x) {
            if (two.pixel(x, y) == kBackground) continue;
            EXPECT_TRUE(x >= 2 * 2 && x < 2 * 40 && y >= 2 * 10 && y < 2 * 13) << x << ", " << y;
        }
    }
}

// A one-unit dashed box (the plan's outer contour): its dashes are twice as long in pixels,
// the first starts at the box's left edge and the top-left corner is drawn whole.
TEST(QPainterSurfaceAtDoubleDensity, DashedBoxKeepsItsPatternInUnits) {
    const QImage two = DrawnAt(2, [](Surface& s) {
        s.SelectPen(Pen{PenStyle::Dash, 1});
        s.Rectangle(5, 6, 30, 33);
    });
    const QRgb black = qRgb(0, 0, 0);
    std::vector<int> runs;  // lengths of the black runs along the top edge's two rows
    for (const int y : {12, 13}) {
        SCOPED_TRACE(y);
        EXPECT_EQ(two.pixel(9, y), kBackground);
        EXPECT_EQ(two.pixel(10, y), black);
        runs.clear();
        for (int x = 10, run = 0; x < 60; ++x) {
            if (two.pixel(x, y) == black) ++run;
            if (two.pixel(x, y) != black && run > 0) runs.push_back(std::exchange(run, 0));
        }
        EXPECT_EQ(runs, (std::vector<int>{8, 8, 8, 8}));
    }
    EXPECT_EQ(two.pixel(10, 11), kBackground);
    EXPECT_EQ(two.pixel(14, 16), qRgb(255, 255, 255));  // inside, the white brush
}

// A slanted line is drawn at the device's own resolution, finer than a unit, and stays on its
// mathematical line: not a one-pixel-per-unit line made larger.
TEST(QPainterSurfaceAtDoubleDensity, SlantedLineIsDrawnInThePixelsOfTheDevice) {
    const auto draw = [](Surface& s) {
        s.MoveTo(4, 6);
        s.LineTo(34, 21);
    };
    const QImage one = DrawnAt(1, draw), two = DrawnAt(2, draw);
    EXPECT_GT(MixedBlocks(two), 10);
    EXPECT_GT(PixelsOffTheirUnit(one, two), 0);
    // Every black pixel's centre is within one and a half pixels of the line from (8, 12) to
    // (68, 42), the line in pixels, which a one-unit line doubled would pass (its pixels lie
    // up to a unit off the line).
    int black = 0;
    for (int y = 0; y < two.height(); ++y) {
        for (int x = 0; x < two.width(); ++x) {
            if (two.pixel(x, y) != qRgb(0, 0, 0)) continue;
            ++black;
            const double distance =
                std::abs(30.0 * (y + 0.5 - 12) - 15.0 * (x + 0.5 - 8)) / std::hypot(30.0, 15.0);
            EXPECT_LE(distance, 1.5) << x << ", " << y;
        }
    }
    EXPECT_GE(black, 60 * 2);  // two pixels thick across its 60 columns
}

// Text is set in the device's pixels: its glyphs have detail finer than a unit, where the
// image of one pixel per unit made larger has none. Its opaque box covers the same units.
TEST(QPainterSurfaceAtDoubleDensity, TextIsSetInThePixelsOfTheDevice) {
    const auto draw = [](Surface& s) {
        s.SetTextColor(Rgb{255, 0, 0});
        s.TextOut(4, 4, "h0/2 Мz");
    };
    const QImage one = DrawnAt(1, draw, 60), two = DrawnAt(2, draw, 60);
    EXPECT_GT(MixedBlocks(two), 20);
    // The white box, as the red glyphs leave it, is that of one pixel per unit.
    const QRgb white = qRgb(255, 255, 255), red = qRgb(255, 0, 0);
    for (int y = 0; y < two.height(); ++y) {
        for (int x = 0; x < two.width(); ++x) {
            const bool boxed = two.pixel(x, y) == white || two.pixel(x, y) == red;
            const bool boxedThere =
                one.pixel(x / 2, y / 2) == white || one.pixel(x / 2, y / 2) == red;
            ASSERT_EQ(boxed, boxedThere) << x << ", " << y;
        }
    }
    EXPECT_EQ(Colours(two), (std::set<QRgb>{kBackground, white, red}));
}

// The pyramid pictures are stretched to 0.6 of their pixels, 1.2 device pixels at twice the
// density: there they are interpolated (colours between the picture's appear), while one
// pixel per unit keeps them pixel for pixel, as the page and its exported image always had.
TEST(QPainterSurfaceAtDoubleDensity, PicturesAreInterpolatedOnlyOnDenserDevices) {
    const std::vector<std::uint8_t> bits{0, 1, 0, 0, 2, 3, 0, 0};
    PictureView picture{2, 2, 8, bits, {}};
    picture.palette[0] = {255, 0, 0};
    picture.palette[1] = {0, 255, 0};
    picture.palette[2] = {0, 0, 0};
    picture.palette[3] = {255, 255, 0};
    const auto draw = [&](Surface& s) { s.DrawPicture(10, 10, 20, 20, picture); };
    const std::set<QRgb> own{kBackground, qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 0),
                             qRgb(255, 255, 0)};
    EXPECT_EQ(Colours(DrawnAt(1, draw)), own);
    const std::set<QRgb> dense = Colours(DrawnAt(2, draw));
    EXPECT_GT(dense.size(), own.size() + 10);
    // Away from the seams each quarter keeps its colour.
    const QImage two = DrawnAt(2, draw);
    EXPECT_EQ(two.pixel(21, 21), qRgb(0, 0, 0));
    EXPECT_EQ(two.pixel(58, 58), qRgb(0, 255, 0));
    // Still aliased after the picture: a line drawn next has only its own colour.
    const QImage after = DrawnAt(2, [&](Surface& s) {
        draw(s);
        s.MoveTo(2, 35);
        s.LineTo(38, 37);
    });
    for (int x = 0; x < 80; ++x) {
        for (int y = 66; y < 80; ++y) {
            const QRgb c = after.pixel(x, y);
            ASSERT_TRUE(c == kBackground || c == qRgb(0, 0, 0)) << x << ", " << y;
        }
    }
}

}  // namespace
}  // namespace zarkelon
