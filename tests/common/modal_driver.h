// Drives the modal dialogs a GUI test opens, so that no test can hang on one: each modal that
// comes up gets the test's next step; a modal that never comes, a step that leaves its modal
// open, or a modal the test did not expect is a test failure and is closed, so the code that
// opened it always returns.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace zarkelon::testing {

// What a test does with one modal dialog: fill it in and close it (OK, Cancel, Escape).
// Checks inside a step use EXPECT_: a failed ASSERT_ only leaves the step early, and the
// driver then closes the modal itself.
using ModalStep = std::function<void(QWidget* modal)>;

namespace detail {

struct ModalRun {
    std::vector<ModalStep> steps;
    std::size_t next = 0;
    std::vector<QPointer<QWidget>> handled;
    QElapsedTimer sinceLastStep;
    std::chrono::milliseconds timeout{};
    bool timedOut = false;  // told once; later modals are closed as unexpected
    bool finished = false;
};

inline void CloseModal(QWidget* modal) {
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
    } else {
        modal->close();
    }
}

inline bool Handled(const ModalRun& run, QWidget* modal) {
    for (const QPointer<QWidget>& seen : run.handled)
        if (seen == modal) return true;
    return false;
}

// One look at the active modal widget. The next look is scheduled first, as a timer of its
// own, so that looks go on inside the nested event loop a step may start (a message box
// opened by a click on OK).
inline void Look(const std::shared_ptr<ModalRun>& run) {
    if (run->finished) return;
    QTimer::singleShot(10, [run] { Look(run); });
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && !Handled(*run, modal)) {
        run->handled.emplace_back(modal);
        if (run->next >= run->steps.size()) {
            ADD_FAILURE() << "a modal dialog the test did not expect: "
                          << modal->windowTitle().toStdString();
            CloseModal(modal);
            return;
        }
        const QPointer<QWidget> current(modal);
        run->steps[run->next++](modal);
        run->sinceLastStep.restart();
        if (current && current->isVisible()) {
            ADD_FAILURE() << "step " << run->next << " left its modal dialog open";
            CloseModal(current);
        }
        return;
    }
    if (!run->timedOut && run->next < run->steps.size() &&
        run->sinceLastStep.elapsed() > static_cast<qint64>(run->timeout.count())) {
        ADD_FAILURE() << "modal dialog " << run->next + 1 << " did not come up";
        run->timedOut = true;
        run->steps.resize(run->next);
    }
}

}  // namespace detail

// Runs `open`, which shows one modal dialog after another (nested or in turn); each gets the
// next of `steps`. True when every step ran.
inline bool DriveModals(const std::function<void()>& open, std::vector<ModalStep> steps,
                        std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
    auto run = std::make_shared<detail::ModalRun>();
    run->steps = std::move(steps);
    run->timeout = timeout;
    run->sinceLastStep.start();
    QTimer::singleShot(0, [run] { detail::Look(run); });
    const std::size_t wanted = run->steps.size();
    open();
    run->finished = true;
    if (run->timedOut) return false;
    const bool all = run->next == wanted;
    EXPECT_TRUE(all) << run->next << " of " << wanted << " modal dialogs came up";
    return all;
}

// The common case: one modal dialog.
inline bool DriveModal(const std::function<void()>& open, ModalStep step,
                       std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
    std::vector<ModalStep> steps;
    steps.push_back(std::move(step));
    return DriveModals(open, std::move(steps), timeout);
}

}  // namespace zarkelon::testing
