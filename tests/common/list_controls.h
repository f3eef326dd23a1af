// The list controls as the "Список" command shows them, in the main window's dock: a test's
// step gets them as it got the list dialog, and "Спрятать" or Escape hides the dock again.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QDockWidget>
#include <QMainWindow>
#include <functional>

namespace zarkelon::testing {

inline QDockWidget* ListDock(QMainWindow& frame) {
    return frame.findChild<QDockWidget*>(QStringLiteral("listDock"));
}

// Triggers "Список" and runs `step` on the controls it shows.
inline void UseListControls(QMainWindow& frame, const std::function<void(QWidget*)>& step) {
    frame.findChild<QAction*>(QStringLiteral("actionList"))->trigger();
    QDockWidget* dock = ListDock(frame);
    ASSERT_TRUE(dock && dock->isVisible() && dock->widget());
    step(dock->widget());
}

}  // namespace zarkelon::testing
