// The help icon: both sizes, two colours only, a mark that does not touch the border.
#include "dialogs/help_icon.h"

#include <gtest/gtest.h>

namespace zarkelon {
namespace {

TEST(HelpIconTest, BlackQuestionMarkOnBrightGreenAtBothSizes) {
    for (const int side : {32, 16}) {
        SCOPED_TRACE(side);
        const QImage image = HelpIconImage(side);
        ASSERT_EQ(image.size(), QSize(side, side));
        EXPECT_LE(image.colorCount(), 16);
        int black = 0;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const QRgb pixel = image.pixel(x, y);
                const bool border = x == 0 || y == 0 || x == side - 1 || y == side - 1;
                if (pixel == qRgb(0, 0, 0)) {
                    ++black;
                    EXPECT_FALSE(border) << x << "," << y;
                } else {
                    EXPECT_EQ(pixel, qRgb(0, 255, 0)) << x << "," << y;
                }
            }
        }
        EXPECT_GT(black, side * side / 12);  // a bold mark, not a speck
        EXPECT_LT(black, side * side / 3);
    }
    EXPECT_EQ(HelpIcon().availableSizes().size(), 2);
}

}  // namespace
}  // namespace zarkelon
