// What a user does in Qt's print dialogs, as steps for the modal driver: the file printer
// chosen and a file named, Qt's overwrite question answered, the preview's print button.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QString>

namespace zarkelon::testing {

// Qt's print dialog as a user fills it in: the file printer chosen (Qt puts it last), `path`
// typed as the output file, and the print button pressed.
inline void PrintToFile(QWidget* modal, const QString& path) {
    auto* dialog = qobject_cast<QPrintDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    ASSERT_NE(printers, nullptr);
    ASSERT_NE(name, nullptr);
    ASSERT_NE(buttons, nullptr);
    printers->setCurrentIndex(printers->count() - 1);
    ASSERT_TRUE(name->isEnabled());
    name->setText(path);
    buttons->button(QDialogButtonBox::Ok)->click();
}

// Qt's own question whether to overwrite the file named, answered "Yes".
inline void Overwrite(QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    box->button(QMessageBox::Yes)->click();
}

// The preview's print button, found by the text Qt gives it in the user's language.
inline QAction* PrintButton(QPrintPreviewDialog& preview) {
    const QString text = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QAction* action : preview.findChildren<QAction*>())
        if (action->text() == text) return action;
    return nullptr;
}

}  // namespace zarkelon::testing
