// A modal message box as a test reads and answers it: its text, its buttons' words, a press.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace zarkelon::testing {

inline QString MessageText(QWidget* modal) {
    const auto* box = qobject_cast<QMessageBox*>(modal);
    return box ? box->text() : QString();
}

// The buttons' texts without their accelerator marks.
inline QStringList ButtonTexts(QWidget* modal) {
    QStringList texts;
    for (QAbstractButton* button : modal->findChildren<QAbstractButton*>())
        texts << button->text().remove(QLatin1Char('&'));
    return texts;
}

// Clicks the button of the message box that reads `text`.
inline void Press(QWidget* modal, const QString& text) {
    for (QAbstractButton* button : modal->findChildren<QAbstractButton*>()) {
        if (button->text().remove(QLatin1Char('&')) == text) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    ADD_FAILURE() << "no button " << text.toStdString() << " in "
                  << MessageText(modal).toStdString();
}

}  // namespace zarkelon::testing
