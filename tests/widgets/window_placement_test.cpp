// A window placed beside the main window: to its right, else to its left, else narrowed to the
// wider side's room, else against the screen's right edge; never off the screen.
#include "widgets/window_placement.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace zarkelon {
namespace {

TEST(WindowPlacementTest, BesideTheParentWhereTheScreenHasRoom) {
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_GE(room.width(), 800);
    ASSERT_GE(room.height(), 400);
    const int l = room.left(), t = room.top(), r = room.right() + 1, b = room.bottom() + 1;
    const int middle = l + (room.width() - 300) / 2;  // a parent 300 wide in the middle
    const int side = (room.width() - 300) / 2;        // the room on either side of it
    struct Case {
        const char* name;
        QRect parent;
        QSize window;
        int leastWidth;
        QRect placed;
    };
    const Case cases[] = {
        {"right", {l, t + 20, 300, 200}, {200, 100}, 100, {l + 300, t + 20, 200, 100}},
        {"left", {r - 300, t + 20, 300, 200}, {200, 100}, 100, {r - 500, t + 20, 200, 100}},
        {"narrowed to the room",
         {middle, t, 300, 200},
         {side + 50, 100},
         100,
         {middle + 300, t, side, 100}},
        {"too narrow beside: at the screen's edge",
         {middle, t, 300, 200},
         {side + 50, 100},
         side + 1,
         {r - side - 50, t, side + 50, 100}},
        {"kept on the screen down",
         {l, b - 100, 300, 100},
         {200, 300},
         100,
         {l + 300, b - 300, 200, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget parent;
        parent.setGeometry(c.parent);
        QWidget window(&parent, Qt::Window);
        window.resize(c.window);
        PlaceBeside(window, &parent, c.leastWidth);
        EXPECT_EQ(window.geometry(), c.placed);
    }
}

}  // namespace
}  // namespace zarkelon
