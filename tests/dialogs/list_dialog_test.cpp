// The job list dialog: walking through the list, adding, its messages and the list command.
#include "dialogs/list_dialog.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "dialog_test_support.h"
#include "dialogs/help_notes.h"
#include "modal_driver.h"
#include "widgets/message_box.h"

namespace zarkelon {
namespace {

using testing::DriveModal;
using testing::DriveModals;

JobEntry Entry(int n) {
    JobEntry entry;
    entry.position = 1;
    entry.slabKind = 1;
    entry.a = 40.0 + n;
    entry.b = 40;
    entry.h0 = 20;
    entry.F = 1000.0 * n;
    entry.Rbt = 10.7;
    entry.Rsw = 2900;
    entry.title = "e" + std::to_string(n);
    return entry;
}

JobList ListOf(int size) {
    JobList list;
    for (int n = 1; n <= size; ++n) list.Append(Entry(n));
    return list;
}

JobRecord CurrentJob() {
    JobRecord job;
    job.position = 2;
    job.title = "current";
    job.resultsValid = true;
    return job;
}

// One press of "Вперед" (F), "Назад" (B) or "Добавить" (A) and what the dialog shows after it.
struct Step {
    char press;
    const char* message;  // nullptr when none is shown
    int shownNumber;      // "editNumber"
    int entryNumber;
    int shownCount;  // "editCount"
    const char* jobTitle;
    bool calculated;
};

struct Walk {
    const char* name;
    int listSize;
    std::vector<Step> steps;
};

const Walk kWalks[] = {
    {"empty list",
     0,
     {{'F', "Список пуст", 0, 0, 0, "current", false},
      {'B', "Список пуст", 0, 0, 0, "current", false}}},
    {"three entries forwards and back",
     3,
     {{'F', nullptr, 1, 1, 3, "e1", true},
      {'F', nullptr, 2, 2, 3, "e2", true},
      {'F', nullptr, 3, 3, 3, "e3", true},
      {'F', "Конец списка", 3, 3, 3, "e3", false},
      {'B', nullptr, 2, 2, 3, "e2", true},
      {'B', nullptr, 1, 1, 3, "e1", true},
      {'B', "Недопустимый номер", 1, 1, 3, "e1", false}}},
    {"back from a freshly opened dialog",
     3,
     {{'B', "Недопустимый номер", 0, 1, 3, "current", false}, {'F', nullptr, 2, 2, 3, "e2", true}}},
    {"one entry",
     1,
     {{'B', "Недопустимый номер", 0, 1, 1, "current", false},
      {'F', "Конец списка", 0, 1, 1, "current", false},
      {'B', "Недопустимый номер", 0, 1, 1, "current", false}}},
    {"add while browsing",
     2,
     {{'F', nullptr, 1, 1, 2, "e1", true},
      {'A', nullptr, 1, 1, 3, "e1", false},
      {'F', nullptr, 2, 2, 3, "e2", true},
      {'F', nullptr, 3, 3, 3, "e1", true},  // the added entry is a copy of entry 1
      {'F', "Конец списка", 3, 3, 3, "e1", false}}},
    {"add to an empty list",
     0,
     {{'A', nullptr, 0, 0, 1, "current", false},
      {'A', nullptr, 0, 0, 2, "current", false},
      {'F', nullptr, 1, 1, 2, "current", true}}},
};

TEST(ListDialogTest, WalkingRules) {
    for (const Walk& walk : kWalks) {
        SCOPED_TRACE(walk.name);
        JobList list = ListOf(walk.listSize);
        JobRecord job = CurrentJob();
        std::vector<std::string> calculatedTitles;
        CListDlg dialog(list, job, [&] {
            EXPECT_FALSE(job.resultsValid);  // the entry came in without results
            calculatedTitles.push_back(job.title);
        });
        dialog.entryCount = walk.listSize;
        dialog.show();
        EXPECT_EQ(Text(&dialog, "editNumber"), QStringLiteral("0"));
        EXPECT_EQ(Text(&dialog, "editCount"), QString::number(walk.listSize));

        for (std::size_t i = 0; i < walk.steps.size(); ++i) {
            const Step& step = walk.steps[i];
            SCOPED_TRACE(::testing::Message() << "step " << i + 1 << " " << step.press);
            MessageCapture capture;
            const std::size_t calculationsBefore = calculatedTitles.size();
            Click(&dialog, step.press == 'F' ? "forward" : step.press == 'B' ? "back" : "add");
            if (step.message) {
                ASSERT_EQ(capture.messages.size(), 1u);
                EXPECT_EQ(capture.messages[0].caption, QStringLiteral("Показать список"));
                EXPECT_EQ(capture.messages[0].text, QString::fromUtf8(step.message));
                EXPECT_EQ(capture.messages[0].icon, MessageIcon::None);
            } else {
                EXPECT_TRUE(capture.messages.empty());
            }
            EXPECT_EQ(Text(&dialog, "editNumber"), QString::number(step.shownNumber));
            EXPECT_EQ(dialog.entryNumber, step.entryNumber);
            EXPECT_EQ(Text(&dialog, "editCount"), QString::number(step.shownCount));
            EXPECT_EQ(static_cast<int>(list.Size()), step.shownCount);
            EXPECT_EQ(job.title, step.jobTitle);
            ASSERT_EQ(calculatedTitles.size(), calculationsBefore + (step.calculated ? 1 : 0));
            if (step.calculated) {
                EXPECT_EQ(calculatedTitles.back(), step.jobTitle);
            }
        }
        EXPECT_TRUE(dialog.isVisible());
    }
}

TEST(ListDialogTest, TabFollowsTheTemplateOrderAndSpryatatIsTheDefault) {
    JobList list;
    JobRecord job;
    CListDlg dialog(list, job, {});
    EXPECT_EQ(TabOrder(&dialog).join(' '), "hide clear add editCount editNumber back forward help");
    EXPECT_TRUE(dialog.findChild<QPushButton*>(QStringLiteral("hide"))->isDefault());
    for (const char* name : {"editCount", "editNumber"}) {
        auto* edit = dialog.findChild<QLineEdit*>(QString::fromLatin1(name));
        EXPECT_TRUE(edit->isReadOnly());
        EXPECT_EQ(edit->alignment(), Qt::AlignCenter);
    }
}

TEST(ListDialogTest, LoadingCopiesTheEntryAndReplacesTheTitleEvenByAnEmptyOne) {
    JobList list;
    JobEntry untitled = Entry(7);
    untitled.title.clear();
    list.Append(untitled);
    JobRecord job = CurrentJob();
    job.detailedOutput = true;
    CListDlg dialog(list, job, {});
    dialog.entryCount = 1;
    dialog.show();
    Click(&dialog, "forward");
    EXPECT_EQ(EntryFromJob(job), untitled);
    EXPECT_EQ(job.title, "");
    EXPECT_FALSE(job.resultsValid);
    EXPECT_TRUE(job.detailedOutput);  // display options are not part of an entry
}

TEST(ListDialogTest, AddingTheSameJobTwiceGivesTwoEqualEntries) {
    JobList list;
    JobRecord job = CurrentJob();
    job.a = 30;
    job.F = 12000;
    const JobRecord before = job;
    CListDlg dialog(list, job, {});
    dialog.show();
    Click(&dialog, "add");
    Click(&dialog, "add");
    ASSERT_EQ(list.Size(), 2u);
    EXPECT_EQ(list.At(0), EntryFromJob(before));
    EXPECT_EQ(list.At(1), list.At(0));
    EXPECT_EQ(dialog.entryNumber, 0);
    EXPECT_EQ(job.title, before.title);
    EXPECT_TRUE(job.resultsValid);  // adding does not touch the job
}

struct Ending {
    const char* name;
    int listSize;
    bool addFirst;
    std::function<void(QWidget*)> end;
    std::size_t sizeAfter;
    bool listChanged;
};

TEST(ListDialogTest, TheListCommandClearsOnlyOnClearList) {
    const auto clear = [](QWidget* d) { Click(d, "clear"); };
    const auto hide = [](QWidget* d) { Click(d, "hide"); };
    const Ending endings[] = {
        {"clear three", 3, false, clear, 0, true},
        {"clear an empty list", 0, false, clear, 0, false},
        {"add, then clear", 0, true, clear, 0, true},
        {"hide", 3, false, hide, 3, false},
        {"add, then hide", 3, true, hide, 4, true},
        {"Enter presses Спрятать", 2, false, [](QWidget* d) { QTest::keyClick(d, Qt::Key_Return); },
         2, false},
        {"Escape", 2, false, [](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); }, 2, false},
        {"close box", 2, false, [](QWidget* d) { d->close(); }, 2, false},
    };
    for (const Ending& e : endings) {
        SCOPED_TRACE(e.name);
        JobList list = ListOf(e.listSize);
        JobRecord job = CurrentJob();
        ListCommandResult result{!e.listChanged};
        DriveModal([&] { result = RunListCommand(nullptr, list, job, {}); },
                   [&](QWidget* dialog) {
                       EXPECT_EQ(Text(dialog, "editCount"), QString::number(e.listSize));
                       if (e.addFirst) Click(dialog, "add");
                       e.end(dialog);
                   });
        EXPECT_EQ(list.Size(), e.sizeAfter);
        EXPECT_EQ(result.listChanged, e.listChanged);
        EXPECT_EQ(job.title, "current");  // clearing leaves the job alone
    }
}

TEST(ListDialogTest, HiddenDialogKeepsTheLoadedEntryAndReopensAtZero) {
    JobList list = ListOf(3);
    JobRecord job = CurrentJob();
    int calculations = 0;
    const auto calculate = [&] { ++calculations; };
    ListCommandResult result{true};
    DriveModal([&] { result = RunListCommand(nullptr, list, job, calculate); },
               [](QWidget* dialog) {
                   Click(dialog, "forward");
                   Click(dialog, "forward");
                   Click(dialog, "hide");
               });
    EXPECT_FALSE(result.listChanged);
    EXPECT_EQ(EntryFromJob(job), Entry(2));
    EXPECT_EQ(calculations, 2);

    DriveModal([&] { RunListCommand(nullptr, list, job, calculate); },
               [](QWidget* dialog) {
                   EXPECT_EQ(Text(dialog, "editNumber"), QStringLiteral("0"));
                   Click(dialog, "forward");
                   Click(dialog, "hide");
               });
    EXPECT_EQ(EntryFromJob(job), Entry(1));
    EXPECT_EQ(calculations, 3);
}

TEST(ListDialogTest, HelpOpensTheListNoteOverTheDialog) {
    JobList list;
    JobRecord job = CurrentJob();
    QWidget* opened = nullptr;
    bool noteShown = false;
    DriveModals([&] { RunListCommand(nullptr, list, job, {}); },
                {[&](QWidget* dialog) {
                     opened = dialog;
                     auto* help = Find<QPushButton>(dialog, "help");
                     ASSERT_NE(help, nullptr);
                     EXPECT_FALSE(help->icon().isNull());
                     Click(dialog, "help");
                     EXPECT_TRUE(dialog->isVisible());
                     Click(dialog, "hide");
                 },
                 [&](QWidget* note) {
                     noteShown = dynamic_cast<CHelpList*>(note) && note->parentWidget() == opened;
                     note->close();
                 }});
    EXPECT_TRUE(noteShown);
}

}  // namespace
}  // namespace zarkelon
