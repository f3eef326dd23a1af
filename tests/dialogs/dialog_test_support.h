// Helpers of the dialog tests: driving a modal dialog from inside its event loop, and the tab
// order of a dialog's controls.
#pragma once

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace zarkelon {

// The action runs on the active modal widget once it is shown, and must end it.
inline void ActOnNextModal(std::function<void(QWidget*)> action) {
    QTimer::singleShot(0, [action = std::move(action)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal) action(modal);
    });
}

// The object names of the controls that Tab reaches, in the order it reaches them.
inline QStringList TabOrder(QWidget* dialog) {
    QStringList names;
    for (QWidget* w = dialog->nextInFocusChain(); w != dialog; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(dialog) && w->isEnabled())
            names << w->objectName();
    return names;
}

}  // namespace zarkelon
