// Dialog units to pixels.
#include "widgets/dialog_units.h"

#include <gtest/gtest.h>

#include <QDialog>

namespace zarkelon {
namespace {

TEST(DialogUnitsTest, QuarterWidthAndEighthHeightRounded) {
    // The classic 8-point dialog font: 6 × 13 base units.
    const DialogUnits units(6, 13);
    // Left is 237 * 6 / 4 = 355.5, up to 356; height is 28 * 13 / 8 = 45.5, up to 46. The height
    // is scaled by itself: rounded edges would give 50 - 5 = 45.
    EXPECT_EQ(units.Rect(237, 3, 50, 28), QRect(356, 5, 75, 46));
    EXPECT_EQ(units.X(326), 489);
    EXPECT_EQ(units.Y(67), 109);  // 108.875
    EXPECT_EQ(units.Y(4), 7);     // 6.5 rounds up
}

TEST(DialogUnitsTest, TemplateFixesTheClientSizeFromTheFont) {
    QDialog dialog;
    const DialogUnits units = SetUpTemplate(dialog, DialogFont(), 326, 67);
    // The base units depend on the installed font, so only lower bounds are fixed here.
    EXPECT_GT(units.BaseX(), 3);
    EXPECT_GT(units.BaseY(), 8);
    EXPECT_EQ(dialog.size(), QSize(units.X(326), units.Y(67)));
    // Equal limits keep the user from resizing the dialog.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
}

}  // namespace
}  // namespace zarkelon
