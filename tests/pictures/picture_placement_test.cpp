// Picture sizes and positions on the screen page and on paper.
#include "pictures/picture_placement.h"

#include <gtest/gtest.h>

namespace zarkelon {
namespace {

TEST(PicturePlacementTest, ScreenDrawsAtSixTenthsBelowTheInputLines) {
    struct Case {
        int x;
        std::int32_t w, h;
        bool title;
        PictureRect expected;
    };
    const Case cases[] = {
        {10, 317, 251, false, {10, 150, 190, 150}},
        {680, 317, 251, true, {680, 180, 190, 150}},
        // The factor is the single-precision 0.6, a little above 0.6: 5 × 0.6 gives 3.
        {10, 5, 10, false, {10, 150, 3, 6}},
        {10, 1, 1, false, {10, 150, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScreenPicturePlacement(c.x, c.w, c.h, c.title), c.expected) << c.w << "x" << c.h;
    }
}

TEST(PicturePlacementTest, PaperScalesTheScreenSizeAndAddsTheTopMargin) {
    // 600 dpi printer, 96 dpi screen: 6.25 both ways, top margin 480.
    const float scale = 600.0f / 96.0f;
    EXPECT_EQ(PaperPicturePlacement(643, 317, 251, false, scale, scale, 600),
              (PictureRect{643, 1417, 1187, 937}));
    EXPECT_EQ(PaperPicturePlacement(643, 317, 251, true, scale, scale, 600),
              (PictureRect{643, 1605, 1187, 937}));
    // Unequal resolutions: 300 × 600 dpi from 96 dpi.
    EXPECT_EQ(PaperPicturePlacement(300, 317, 251, false, 300.0f / 96.0f, scale, 600),
              (PictureRect{300, 1417, 593, 937}));
}

}  // namespace
}  // namespace zarkelon
