// "Отчет по списку": the title block's settings, the adopted method and γb1, as two groups of
// radio buttons that start at the list's own, reached and chosen by the keyboard, each named.
#include "dialogs/report_title_dialog.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <optional>

#include "dialog_test_support.h"
#include "modal_driver.h"

namespace zarkelon {
namespace {

using testing::DriveModal;

QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// The dialog starts at the title's settings, and OK gives back what is chosen with the texts.
TEST(ReportTitleDialogTest, StartsAtTheListsSettingsAndGivesTheChosen) {
    struct Case {
        CheckMethod method;
        double gammaB1;
        const char* methodButton;
        const char* gammaButton;
    } cases[] = {
        {CheckMethod::Sp63, 0.9, "methodSp63", "gammaLongTerm"},
        {CheckMethod::Design, 1.0, "methodDesign", "gammaShortTerm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.methodButton);
        ReportTitle title{"Дом", "", "", "", "01.02.2027", c.method, c.gammaB1};
        std::optional<ReportRequest> request;
        DriveModal([&] { request = AskReportRequest(nullptr, title, QStringLiteral("today")); },
                   [&](QWidget* dialog) {
                       EXPECT_TRUE(Find<QRadioButton>(dialog, c.methodButton)->isChecked());
                       EXPECT_TRUE(Find<QRadioButton>(dialog, c.gammaButton)->isChecked());
                       Click(dialog, "reportOk");
                   });
        ASSERT_TRUE(request.has_value());
        EXPECT_EQ(request->title, title);
        // The other of each.
        DriveModal([&] { request = AskReportRequest(nullptr, title, QStringLiteral("today")); },
                   [&](QWidget* dialog) {
                       Click(dialog, c.method == CheckMethod::Sp63 ? "methodDesign" : "methodSp63");
                       Click(dialog, c.gammaB1 == 0.9 ? "gammaShortTerm" : "gammaLongTerm");
                       Click(dialog, "reportOk");
                   });
        ASSERT_TRUE(request.has_value());
        EXPECT_EQ(request->title.object, "Дом");
        EXPECT_NE(request->title.adoptedMethod, c.method);
        EXPECT_EQ(request->title.gammaB1, c.gammaB1 == 0.9 ? 1.0 : 0.9);
    }
}

// Tab from the date reaches the method's group and then γb1's, whose arrows choose in them;
// every control Tab reaches is named for a screen reader.
TEST(ReportTitleDialogTest, TheSettingsAreReachedAndChosenByTheKeyboard) {
    std::optional<ReportRequest> request;
    DriveModal(
        [&] { request = AskReportRequest(nullptr, ReportTitle{}, QStringLiteral("today")); },
        [&](QWidget* dialog) {
            for (QWidget* w = dialog->nextInFocusChain(); w != dialog; w = w->nextInFocusChain()) {
                if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(dialog)) continue;
                EXPECT_FALSE(AccessibleName(w).isEmpty()) << w->objectName().toStdString();
            }
            EXPECT_EQ(AccessibleName(Find<QRadioButton>(dialog, "methodDesign")),
                      QStringLiteral("Метод расчета, принятый в проекте: метод программы"));
            EXPECT_EQ(AccessibleName(Find<QRadioButton>(dialog, "gammaShortTerm")),
                      QStringLiteral("Коэффициент γb1 = 1.0, кратковременные нагрузки"));
            dialog->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
            Find<QLineEdit>(dialog, "editDate")->setFocus(Qt::TabFocusReason);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("methodSp63"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
            EXPECT_TRUE(Find<QRadioButton>(dialog, "methodDesign")->isChecked());
            // Tab leaves the group for the next one, at its checked button.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("gammaLongTerm"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
            EXPECT_TRUE(Find<QRadioButton>(dialog, "gammaShortTerm")->isChecked());
            QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
        });
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->title.adoptedMethod, CheckMethod::Design);
    EXPECT_EQ(request->title.gammaB1, 1.0);
}

}  // namespace
}  // namespace zarkelon
