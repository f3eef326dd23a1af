// The pictures' images kept between paints: one conversion per picture, the same pixels as a
// conversion on every draw, and both bounds.
#include "gfx/picture_image_cache.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <vector>

#include "gfx/qpainter_surface.h"

namespace zarkelon {
namespace {

// A 3 × 2 picture of the given depth with distinct colours, rows bottom-up and padded.
struct TestPicture {
    std::vector<std::uint8_t> bits;
    PictureView view;
};

TestPicture Make(int bitsPerPixel, std::uint64_t identity) {
    TestPicture p;
    const auto rowBytes = static_cast<std::size_t>(PictureRowBytes(3, bitsPerPixel));
    p.bits.resize(2 * rowBytes);
    for (std::size_t i = 0; i < p.bits.size(); ++i)
        p.bits[i] = static_cast<std::uint8_t>(37 * i + 11);
    p.view = PictureView{3, 2, bitsPerPixel, p.bits, {}, identity};
    for (int i = 0; i < 256; ++i)
        p.view.palette[static_cast<std::size_t>(i)] =
            Rgb{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                static_cast<std::uint8_t>(i * 7)};
    return p;
}

// The picture stretched into a 30 × 20 box of a 40 × 30 image, converted through the cache
// when one is given.
QImage Painted(const PictureView& view, PictureImageCache* cache) {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 255));
    QPainter painter(&image);
    QPainterSurface surface(painter, cache);
    surface.DrawPicture(5, 5, 30, 20, view);
    painter.end();
    return image;
}

TEST(PictureImageCache, EachPictureIsConvertedOnceAndPaintsAsWithoutTheCache) {
    PictureImageCache cache;
    std::vector<TestPicture> pictures;
    for (int depth : {1, 4, 8, 24}) pictures.push_back(Make(depth, 100 + depth));
    for (int paint = 0; paint < 3; ++paint) {
        for (const TestPicture& p : pictures) {
            EXPECT_EQ(Painted(p.view, &cache), Painted(p.view, nullptr))
                << p.view.bitsPerPixel << " bits, paint " << paint;
        }
    }
    EXPECT_EQ(cache.Conversions(), pictures.size());
}

TEST(PictureImageCache, PicturesWithoutIdentityOrImageAreConvertedEachTime) {
    PictureImageCache cache;
    const TestPicture anonymous = Make(8, 0);
    cache.Image(anonymous.view);
    cache.Image(anonymous.view);
    EXPECT_EQ(cache.Conversions(), 2u);
    TestPicture cut = Make(8, 5);
    cut.view.bits = cut.view.bits.first(4);  // one row of two
    EXPECT_TRUE(cache.Image(cut.view).isNull());
    EXPECT_TRUE(cache.Image(cut.view).isNull());
    EXPECT_EQ(cache.Conversions(), 4u);
    // A box with no size draws nothing and converts nothing.
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    QPainterSurface(painter, &cache).DrawPicture(0, 0, 0, 5, Make(8, 6).view);
    EXPECT_EQ(cache.Conversions(), 4u);
}

TEST(PictureImageCache, TheLeastRecentlyDrawnGoFirstAtEitherBound) {
    // A 3 × 2 image takes 24 bytes.
    const TestPicture a = Make(8, 1), b = Make(8, 2), c = Make(8, 3);
    const struct {
        const char* what;
        std::size_t maxImages;
        qsizetype maxBytes;
    } bounds[] = {{"two images", 2, 1000}, {"48 bytes", 100, 48}};
    for (const auto& bound : bounds) {
        PictureImageCache cache(bound.maxImages, bound.maxBytes);
        for (const TestPicture* p : {&a, &b, &a, &c}) cache.Image(p->view);  // b goes for c
        EXPECT_EQ(cache.Conversions(), 3u) << bound.what;
        cache.Image(a.view);
        cache.Image(c.view);
        EXPECT_EQ(cache.Conversions(), 3u) << bound.what;
        cache.Image(b.view);
        EXPECT_EQ(cache.Conversions(), 4u) << bound.what;
    }
    // An image larger than the byte bound alone is never kept.
    PictureImageCache small(6, 16);
    small.Image(a.view);
    small.Image(a.view);
    EXPECT_EQ(small.Conversions(), 2u);
}

}  // namespace
}  // namespace zarkelon
