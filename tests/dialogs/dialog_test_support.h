// Helpers of the dialog tests: finding, typing into and clicking a dialog's controls by name,
// and the tab order of its controls. Modal dialogs are driven by testing::DriveModal
// (modal_driver.h).
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace zarkelon {

// The control named `name`; a test failure (and null) when there is none.
template <typename T>
T* Find(QWidget* dialog, const char* name) {
    T* widget = dialog->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

inline QString Text(QWidget* dialog, const char* name) {
    QLineEdit* edit = Find<QLineEdit>(dialog, name);
    return edit ? edit->text() : QString();
}

// Whether the check box or radio button named `name` is ticked or selected.
inline bool Checked(QWidget* dialog, const char* name) {
    QAbstractButton* button = Find<QAbstractButton>(dialog, name);
    return button && button->isChecked();
}

// Replaces an edit's text key by key, also with letters that have no key code of their own.
inline void Type(QWidget* dialog, const char* name, const char* utf8) {
    QLineEdit* edit = Find<QLineEdit>(dialog, name);
    if (!edit) return;
    edit->clear();
    for (const QChar c : QString::fromUtf8(utf8))
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

inline void Click(QWidget* dialog, const char* name) {
    if (QAbstractButton* button = Find<QAbstractButton>(dialog, name))
        QTest::mouseClick(button, Qt::LeftButton);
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
