// Every input dialog opens with its first field focused and selected, so that the first key
// replaces the text, and Enter still ends the dialog with OK.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <functional>
#include <string>

#include "dialog_test_support.h"
#include "dialogs/geometry_dialogs.h"
#include "dialogs/interface_dialog.h"
#include "dialogs/loads_dialog.h"
#include "dialogs/materials_dialog.h"
#include "modal_driver.h"

namespace zarkelon {
namespace {

using testing::DriveModal;

// A job whose every field the dialogs show holds a text of more than one character.
JobRecord StartJob() {
    JobRecord job;
    job.hasCapital = 1;
    job.a = 40;
    job.b = 30;
    job.h0 = 19;
    job.x0 = 25;
    job.x1 = 33;
    job.y0 = 12;
    job.F = 25000;
    job.Mz = 500000;
    job.My = 100000;
    job.Rbt = 10.7;
    job.Rsw = 2900;
    job.title = "Перекрытие";
    return job;
}

struct FocusCase {
    const char* name;
    bool (*run)(QWidget*, JobRecord&);
    const char* first;
    std::function<bool(const JobRecord&)> tookSeven;
};

const FocusCase kCases[] = {
    {"middle", RunMiddleGeometryDialog, "editA", [](const JobRecord& j) { return j.a == 7; }},
    {"edge", RunEdgeGeometryDialog, "editA", [](const JobRecord& j) { return j.a == 7; }},
    {"corner", RunCornerGeometryDialog, "editA", [](const JobRecord& j) { return j.a == 7; }},
    {"asymmetric corner", RunAsymCornerGeometryDialog, "editA",
     [](const JobRecord& j) { return j.a == 7; }},
    {"loads", RunLoadsDialog, "editF", [](const JobRecord& j) { return j.F == 7000; }},
    {"materials", RunMaterialsDialog, "editRbt", [](const JobRecord& j) { return j.Rbt == 7; }},
    {"interface", RunInterfaceDialog, "editTitle",
     [](const JobRecord& j) { return j.title == "7"; }},
};

// The keys go to the dialog's window, as the keyboard's do, and reach whatever has the focus.
TEST(FirstFocusTest, TheFirstKeyReplacesTheFirstFieldAndEnterEndsWithOk) {
    for (const FocusCase& c : kCases) {
        SCOPED_TRACE(c.name);
        JobRecord job = StartJob();
        bool accepted = false;
        DriveModal([&] { accepted = c.run(nullptr, job); },
                   [&](QWidget* dialog) {
                       dialog->activateWindow();
                       ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
                       auto* first = Find<QLineEdit>(dialog, c.first);
                       ASSERT_NE(first, nullptr);
                       EXPECT_EQ(QApplication::focusWidget(), first);
                       EXPECT_GT(first->text().size(), 1);
                       EXPECT_EQ(first->selectedText(), first->text());
                       EXPECT_TRUE(Find<QPushButton>(dialog, "ok")->isDefault());
                       QTest::keyClick(dialog->windowHandle(), '7');
                       EXPECT_EQ(first->text(), "7");
                       QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
                       EXPECT_FALSE(dialog->isVisible());
                   });
        EXPECT_TRUE(accepted);
        EXPECT_TRUE(c.tookSeven(job));
    }
}

}  // namespace
}  // namespace zarkelon
