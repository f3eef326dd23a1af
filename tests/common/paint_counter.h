// Counts the paint events of one widget without waiting: the repaints asked for so far are
// delivered at once, so that "nothing was repainted" is as certain as "it was repainted".
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTest>
#include <QWidget>

namespace zarkelon::testing {

// A widget's update() only marks it for the next paint; the paint comes when its window's
// update request, posted at the first such mark, is delivered. Paints() delivers it.
class PaintCounter : public QObject {
public:
    // Counts from now on the paints of `widget`, whose window is shown; paints it was owed
    // before are delivered and not counted.
    explicit PaintCounter(QWidget* widget) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(widget->window()));
        widget->installEventFilter(this);
        Paints();
    }

    // The paints since the last call (or since construction), the pending ones included.
    int Paints() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        const int paints = paints_;
        paints_ = 0;
        return paints;
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints_;
        return false;
    }

private:
    int paints_ = 0;
};

}  // namespace zarkelon::testing
