// Qt's own dialogs speak Russian where the user's locale is Russian, with the translations
// that the install step brings.
#include "widgets/qt_texts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include "widgets/file_dialogs.h"

namespace zarkelon {
namespace {

TEST(QtTextsTest, TheFileDialogSpeaksRussianInARussianLocale) {
    ASSERT_TRUE(InstallQtTranslations(*qApp, QLocale(QLocale::Russian, QLocale::Russia)))
        << "qtbase_ru.qm is missing (package qt6-translations-l10n)";
    // The dialog Qt draws itself, as on a desktop without a file dialog of its own.
    QFileDialog dialog(nullptr, QStringLiteral("Открыть"), QString(),
                       QString::fromUtf8(kJobFileFilter));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.show();

    auto* types = dialog.findChild<QLabel*>(QStringLiteral("fileTypeLabel"));
    auto* lookIn = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
    ASSERT_NE(types, nullptr);
    ASSERT_NE(lookIn, nullptr);
    EXPECT_NE(types->text(), QStringLiteral("Files of type:"));
    EXPECT_NE(lookIn->text(), QStringLiteral("Look in:"));
    EXPECT_FALSE(types->text().isEmpty());
    const auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')),
              QStringLiteral("Отмена"));
    // The job files' type reads in Russian too.
    auto* filters = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(filters, nullptr);
    EXPECT_EQ(filters->currentText(), QStringLiteral("Файлы заданий (*.zrk)"));
}

TEST(QtTextsTest, ALanguageWithoutTranslationsLeavesQtInEnglish) {
    EXPECT_FALSE(InstallQtTranslations(*qApp, QLocale(QLocale::Yoruba)));
}

}  // namespace
}  // namespace zarkelon
