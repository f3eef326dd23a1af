// Drives a modal dialog from inside its own event loop: the action runs on the active modal
// widget once the dialog is shown, and must end it.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace zarkelon {

inline void ActOnNextModal(std::function<void(QWidget*)> action) {
    QTimer::singleShot(0, [action = std::move(action)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal) action(modal);
    });
}

}  // namespace zarkelon
