// The job list dialog: walking through the list, adding, its messages and the list command.
#include "dialogs/list_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "dialog_test_support.h"
#include "dialogs/help_notes.h"
#include "jobs/column_cases.h"
#include "modal_driver.h"
#include "widgets/message_box.h"

namespace zarkelon {
namespace {

using testing::DriveModal;
using testing::DriveModals;

// The entries differ in a, F and title: Entry(2) has a 42, F 2000 and title "e2", Entry(3) has 43,
// 3000 and "e3". A test can therefore tell from the title alone which entry was loaded, and a
// mix-up of two entries shows in a comparison.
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

// Numbers run from 1 as in the dialog, while the list's indices run from 0, so dialog entry 2 is
// Entry(2) and lies at list.At(1). A size of 0 gives an empty list, since the loop body does not
// run.
JobList ListOf(int size) {
    JobList list;
    for (int n = 1; n <= size; ++n) list.Append(Entry(n));
    return list;
}

// Its position and title differ from those Entry gives, so a load over this job is visible.
// resultsValid is set by hand, with nothing calculated, which lets a test see whether a command
// left the flag alone.
JobRecord CurrentJob() {
    JobRecord job;
    job.position = 2;
    job.title = "current";
    job.resultsValid = true;
    return job;
}

// One press of "Вперед" (F), "Назад" (B), "Добавить" (A), "Удалить" answered "Да" (R) or "Нет"
// (r), or "Заменить" (P), and what the dialog shows after it. The last three members are
// checked where a walk gives them.
struct Step {
    char press;
    const char* message;  // nullptr when none is shown
    // The text of the field, kept apart from the dialog's own counter below because the two can
    // disagree. "Назад" in a freshly opened dialog with three entries leaves 0 in the field but 1
    // in entryNumber.
    int shownNumber;      // "editNumber"
    int entryNumber;
    int shownCount;  // "editCount"
    const char* jobTitle;
    // True when the press must call the loaded hook once. False means the hook must not be called
    // by this step at all.
    bool calculated;
    // Null skips the check of the label and of the two buttons. An empty string is checked, and
    // means that no entry is loaded and "Удалить" and "Заменить" are disabled.
    const char* shownTitle = nullptr;  // "entryTitle"
    // -1 skips the check, while 0 is a real expectation: the job has no entry in the list. The
    // number can differ from the loaded one, as after "Добавить", when entry 1 is still shown but
    // the job is entry 4 of 4.
    int jobEntry = -1;                 // JobEntryNumber()
    // Null is an expectation too: the step then fails if a question is asked.
    const char* question = nullptr;    // the question asked, if any
};

struct Walk {
    const char* name;
    int listSize;
    std::vector<Step> steps;
    // 0 means no entry, and StartAt is then not called.
    int startAt = 0;  // the entry the job was loaded from before the dialog opened
};

// Both 'R' and 'r' reach the default branch, because they press the same button and differ only in
// the reply the test prepares. A mistyped letter in a walk would also press "remove".
const char* ButtonOf(char press) {
    switch (press) {
        case 'F':
            return "forward";
        case 'B':
            return "back";
        case 'A':
            return "add";
        case 'P':
            return "replace";
        default:
            return "remove";
    }
}

// The steps of a walk run on one dialog, so a row's expectations build on the rows before it. With
// one entry, "Назад" in a fresh dialog is refused but leaves entryNumber at 1, so the next
// "Вперед" finds the end although entry 1 was not loaded. With three entries the same start makes
// "Вперед" load entry 2. Refused presses leave the job's title as it was and calculate nothing.
// After a removal the shown number returns to 0, and the next "Вперед" starts again from entry 1.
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

    // The loaded entry's title, "Удалить" and "Заменить".
    {"the title follows the loads; Add makes the job the last entry",
     2,
     {{'F', nullptr, 1, 1, 2, "e1", true, "e1", 1},
      {'A', nullptr, 1, 1, 3, "e1", false, "e1", 3},
      {'B', "Недопустимый номер", 1, 1, 3, "e1", false, "e1", 3},
      {'F', nullptr, 2, 2, 3, "e2", true, "e2", 2}}},
    {"removing the loaded entry leaves nothing loaded and the job as it was",
     3,
     {{'F', nullptr, 1, 1, 3, "e1", true, "e1", 1},
      {'F', nullptr, 2, 2, 3, "e2", true, "e2", 2},
      {'R', nullptr, 0, 0, 2, "e2", false, "", 0, "Удалить задание №2 из списка?"},
      {'R', nullptr, 0, 0, 2, "e2", false, "", 0},  // disabled: nothing asked
      {'F', nullptr, 1, 1, 2, "e1", true, "e1", 1},
      {'F', nullptr, 2, 2, 2, "e3", true, "e3", 2},  // the entries behind moved up
      {'F', "Конец списка", 2, 2, 2, "e3", false, "e3", 2}}},
    {"removal answered No keeps everything",
     2,
     {{'F', nullptr, 1, 1, 2, "e1", true, "e1", 1},
      {'r', nullptr, 1, 1, 2, "e1", false, "e1", 1, "Удалить задание №1 из списка?"},
      {'F', nullptr, 2, 2, 2, "e2", true, "e2", 2}}},
    {"removing an entry before the added job renumbers it",
     3,
     {{'F', nullptr, 1, 1, 3, "e1", true, "e1", 1},
      {'A', nullptr, 1, 1, 4, "e1", false, "e1", 4},
      {'R', nullptr, 0, 0, 3, "e1", false, "", 3, "Удалить задание №1 из списка?"},
      {'B', "Недопустимый номер", 0, 1, 3, "e1", false, "", 3}}},
    {"removing the last entry, then walking on",
     2,
     {{'F', nullptr, 1, 1, 2, "e1", true, "e1", 1},
      {'F', nullptr, 2, 2, 2, "e2", true, "e2", 2},
      {'R', nullptr, 0, 0, 1, "e2", false, "", 0, "Удалить задание №2 из списка?"},
      {'F', nullptr, 1, 1, 1, "e1", true, "e1", 1}}},
    {"nothing loaded: Удалить and Заменить do nothing",
     2,
     {{'R', nullptr, 0, 0, 2, "current", false, "", 0},
      {'P', nullptr, 0, 0, 2, "current", false, "", 0}}},
    {"opened on the entry the job came from, Заменить puts the job there",
     3,
     {{'P', nullptr, 2, 2, 3, "current", false, "current", 2},
      {'F', nullptr, 3, 3, 3, "e3", true, "e3", 3},
      {'B', nullptr, 2, 2, 3, "current", true, "current", 2}},
     2},
    {"opened on the last entry, Вперед tells the end",
     3,
     {{'F', "Конец списка", 3, 3, 3, "current", false, "e3", 3},
      {'B', nullptr, 2, 2, 3, "e2", true, "e2", 2}},
     3},
    {"opened on an entry, it can be removed",
     3,
     {{'R', nullptr, 0, 0, 2, "current", false, "", 0, "Удалить задание №1 из списка?"}},
     1},
};

// Runs each walk on its own list, job and dialog, and after a press compares what the user sees,
// what the dialog's members hold, what the list and job contain and which hooks were called.
TEST(ListDialogTest, WalkingRules) {
    for (const Walk& walk : kWalks) {
        SCOPED_TRACE(walk.name);
        JobList list = ListOf(walk.listSize);
        JobRecord job = CurrentJob();
        // Grows over the whole walk. A step is judged by how much it grew, so one load too many or
        // too few fails at the step that caused it.
        std::vector<std::string> calculatedTitles;
        // Entry numbers passed to the changed hook, emptied before each press together with edits,
        // so that both describe a single step.
        std::vector<int> told;
        int edits = 0;
        // The hooks refer to the test's own job and counters. The job must already hold the loaded
        // entry when the loaded hook runs, because the hook reads its title and its results.
        CListDlg dialog(list, job,
                        {.loaded =
                             [&] {
                                 // Came in calculated, as Calculate leaves it.
                                 EXPECT_EQ(job.resultsValid, CalculatedResult(job).has_value());
                                 calculatedTitles.push_back(job.title);
                             },
                         .changed = [&](int jobEntry) { told.push_back(jobEntry); },
                         .listEdited = [&] { ++edits; }});
        // The test sets the count itself before showing the dialog, and the check of "editCount"
        // below relies on it.
        dialog.entryCount = walk.listSize;
        if (walk.startAt) dialog.StartAt(walk.startAt);
        dialog.show();
        EXPECT_EQ(Text(&dialog, "editNumber"), QString::number(walk.startAt));
        EXPECT_EQ(Text(&dialog, "editCount"), QString::number(walk.listSize));

        for (std::size_t i = 0; i < walk.steps.size(); ++i) {
            const Step& step = walk.steps[i];
            SCOPED_TRACE(::testing::Message() << "step " << i + 1 << " " << step.press);
            // A new capture for each step, so the messages and questions counted below belong to
            // this press alone.
            MessageCapture capture;
            // Only 'R' is answered "Да". The reply may go unused, as when 'R' is pressed on the
            // disabled button and nothing is asked.
            capture.replies = {step.press == 'R' ? Reply::Yes : Reply::No};
            const std::size_t calculationsBefore = calculatedTitles.size();
            told.clear();
            edits = 0;
            // A copy of the entries, since the press may change the list in place. Comparing whole
            // entries also notices a replacement, which leaves the size the same.
            const std::vector<JobEntry> before(list.begin(), list.end());
            Click(&dialog, ButtonOf(step.press));
            // Told of the list exactly when a step changed it.
            EXPECT_EQ(edits, std::vector<JobEntry>(list.begin(), list.end()) != before ? 1 : 0);
            if (step.question) {
                // A fatal check, because the lines below read the first question and it must
                // exist.
                ASSERT_EQ(capture.questions.size(), 1u);
                EXPECT_EQ(capture.questions[0].caption, QStringLiteral("Управление списком"));
                EXPECT_EQ(capture.questions[0].text, QString::fromUtf8(step.question));
                EXPECT_EQ(capture.questions[0].buttons, (QStringList{"Да", "Нет"}));
                EXPECT_EQ(capture.questions[0].defaultButton, QStringLiteral("Нет"));
            } else {
                EXPECT_TRUE(capture.questions.empty());
            }
            if (step.shownTitle) {
                EXPECT_EQ(Find<QLabel>(&dialog, "entryTitle")->text(),
                          QString::fromUtf8(step.shownTitle));
                // An empty label can stand for "nothing loaded" because an entry without a title
                // is shown with a text of its own, "(без названия)".
                const bool loaded = *step.shownTitle != '\0';
                EXPECT_EQ(Find<QPushButton>(&dialog, "remove")->isEnabled(), loaded);
                EXPECT_EQ(Find<QPushButton>(&dialog, "replace")->isEnabled(), loaded);
            }
            if (step.jobEntry >= 0) {
                EXPECT_EQ(dialog.JobEntryNumber(), step.jobEntry);
                // Told when it changed, or the list did.
                if (!told.empty()) {
                    EXPECT_EQ(told.back(), step.jobEntry);
                }
            }
            if (step.message) {
                ASSERT_EQ(capture.messages.size(), 1u);
                EXPECT_EQ(capture.messages[0].caption, QStringLiteral("Показать список"));
                EXPECT_EQ(capture.messages[0].text, QString::fromUtf8(step.message));
                EXPECT_EQ(capture.messages[0].icon, MessageIcon::None);
            } else {
                EXPECT_TRUE(capture.messages.empty());
            }
            EXPECT_EQ(Text(&dialog, "editNumber"), QString::number(step.shownNumber));
            // entryNumber is what the next press counts from, so it is checked even where the
            // field shows something else.
            EXPECT_EQ(dialog.entryNumber, step.entryNumber);
            EXPECT_EQ(Text(&dialog, "editCount"), QString::number(step.shownCount));
            // Together with the line above, this holds the shown count to the list's real size,
            // not merely to a number the dialog kept.
            EXPECT_EQ(static_cast<int>(list.Size()), step.shownCount);
            EXPECT_EQ(job.title, step.jobTitle);
            // Fatal, so that back() below is read only when the hook has run in this step.
            ASSERT_EQ(calculatedTitles.size(), calculationsBefore + (step.calculated ? 1 : 0));
            if (step.calculated) {
                EXPECT_EQ(calculatedTitles.back(), step.jobTitle);
            }
        }
        // None of the walking, adding, removing or replacing steps may close the dialog.
        EXPECT_TRUE(dialog.isVisible());
    }
}

// Reads the tab order twice on one dialog, before and after an entry is loaded, because enabling
// the two buttons must add them at the end and not move the others.
TEST(ListDialogTest, TabFollowsTheTemplateOrderAndSpryatatIsTheDefault) {
    JobList list = ListOf(2);
    JobRecord job;
    CListDlg dialog(list, job, {});
    // Удалить and Заменить are out of the tab order while disabled, and come last once an entry
    // is loaded.
    EXPECT_EQ(TabOrder(&dialog).join(' '), "hide clear add editCount editNumber back forward help");
    // This alone enables "remove" and "replace"; the dialog is not shown and no button is pressed.
    dialog.StartAt(1);
    EXPECT_EQ(TabOrder(&dialog).join(' '),
              "hide clear add editCount editNumber back forward help remove replace");
    EXPECT_TRUE(dialog.findChild<QPushButton*>(QStringLiteral("hide"))->isDefault());
    for (const char* name : {"editCount", "editNumber"}) {
        auto* edit = dialog.findChild<QLineEdit*>(QString::fromLatin1(name));
        EXPECT_TRUE(edit->isReadOnly());
        EXPECT_EQ(edit->alignment(), Qt::AlignCenter);
    }
}

// The new row lies below both groups and clear of every control that was there before.
TEST(ListDialogTest, TitleAndNewButtonsLieBelowTheGroups) {
    JobList list = ListOf(1);
    JobRecord job;
    CListDlg dialog(list, job, {});
    dialog.StartAt(1);
    // The geometry is read after the dialog is shown, when its layout is in force.
    dialog.show();
    // Starts as a null rectangle, which a union ignores, so the result spans just the controls
    // joined to it.
    QRect old;
    // Only direct children are taken: a widget's geometry is relative to its parent, so those
    // nested deeper would be in other coordinates. The four controls of the new row are left out,
    // otherwise the row would be compared with itself.
    for (QWidget* w : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->objectName() != "entryTitle" && w->objectName() != "remove" &&
            w->objectName() != "replace" && w->objectName() != "newJob")
            old |= w->geometry();
    for (const char* name : {"entryTitle", "remove", "replace"}) {
        SCOPED_TRACE(name);
        const QRect r = Find<QWidget>(&dialog, name)->geometry();
        // QRect::bottom() is the last row of pixels inside the rectangle, so a greater top means
        // that not even one row is shared.
        EXPECT_GT(r.top(), old.bottom());
        EXPECT_TRUE(dialog.rect().contains(r));
    }
    EXPECT_EQ(Find<QPushButton>(&dialog, "remove")->x(), Find<QPushButton>(&dialog, "back")->x());
    EXPECT_EQ(Find<QPushButton>(&dialog, "replace")->x(),
              Find<QPushButton>(&dialog, "forward")->x());
    // "Новое задание" stands under "Очистить список" in the row of the two, where it is given.
    const QPushButton* newJob = Find<QPushButton>(&dialog, "newJob");
    // The button is laid out even while hidden, so its place can be checked without giving the
    // hook that would show it.
    EXPECT_EQ(newJob->geometry().left(), Find<QPushButton>(&dialog, "clear")->x());
    EXPECT_EQ(newJob->y(), Find<QPushButton>(&dialog, "replace")->y());
    EXPECT_TRUE(dialog.rect().contains(newJob->geometry()));
    EXPECT_FALSE(newJob->isVisible());  // no hook: no such command here
}

// A title read from a file is shown as plain text on one line.
TEST(ListDialogTest, TitleIsShownAsPlainTextOnOneLine) {
    // Line breaks and control characters each become one U+FFFD, written here as its three UTF-8
    // bytes, and the printable rest of an escape sequence stays. Markup must come out as typed.
    // The expected literal is split before "b" because b is a hex digit and would otherwise be
    // read as part of the \x escape.
    const struct {
        const char* title;
        const char* shown;
    } cases[] = {
        {"Колонна Б-3", "Колонна Б-3"},
        {"", "(без названия)"},
        {"<b>Б-3</b>", "<b>Б-3</b>"},
        {"a\nb\x1b[2J",
         "a\xEF\xBF\xBD"
         "b\xEF\xBF\xBD[2J"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        JobList list;
        JobEntry entry = Entry(1);
        entry.title = c.title;
        list.Append(entry);
        JobRecord job;
        CListDlg dialog(list, job, {});
        dialog.entryCount = 1;
        dialog.show();
        Click(&dialog, "forward");
        auto* label = Find<QLabel>(&dialog, "entryTitle");
        EXPECT_EQ(label->text(), QString::fromUtf8(c.shown));
        // The text alone would not show how the label treats it: with automatic format detection
        // "<b>" could still be drawn as bold.
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
    }
}

TEST(ListDialogTest, LoadingCopiesTheEntryAndReplacesTheTitleEvenByAnEmptyOne) {
    JobList list;
    // An entry with an empty title tells a real copy from one that keeps the old title when the
    // new one is empty: "current" must be gone afterwards.
    JobEntry untitled = Entry(7);
    untitled.title.clear();
    list.Append(untitled);
    JobRecord job = CurrentJob();
    // Set before the load, so that replacing the whole job record, display options included, would
    // fail the last check.
    job.detailedOutput = true;
    CListDlg dialog(list, job, {});
    dialog.entryCount = 1;
    dialog.show();
    Click(&dialog, "forward");
    // Converting the job back into an entry compares all that an entry holds in one step, the
    // empty title included.
    EXPECT_EQ(EntryFromJob(job), untitled);
    EXPECT_EQ(job.title, "");
    EXPECT_EQ(job.resultsValid, CalculatedResult(job).has_value());  // calculated as it came
    EXPECT_TRUE(job.detailedOutput);  // display options are not part of an entry
}

// Before a walk loads over the job it asks the document's question through its hook, which may
// add the job first; its answers are followed.
TEST(ListDialogTest, WalkingOverAnUnsavedJobAsksFirst) {
    // The three things the hook can do: append the job and let the load go on, let it go on at
    // once, or stop it by returning false.
    enum class Answer { Add, LoadOver, Stay };
    const struct {
        const char* name;
        // False leaves the hook unset, and the walk must then load without asking.
        bool asks;
        Answer answer;
        std::size_t listSize;  // after "Вперед"
        bool loaded;
    } cases[] = {
        {"no question: loads", false, Answer::LoadOver, 2, true},
        {"the job added, then loaded over", true, Answer::Add, 3, true},
        {"loaded over", true, Answer::LoadOver, 2, true},
        {"the walk stays", true, Answer::Stay, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        JobList list;
        list.Append(Entry(1));
        list.Append(Entry(2));
        // Kept because the load overwrites job. It is the only record of what the added entry
        // should contain.
        const JobRecord typed = CurrentJob();
        JobRecord job = typed;
        int questions = 0;
        int stored = 0;
        std::vector<int> told;
        ListDialogHooks hooks;
        if (c.asks) {
            // Runs in the middle of the press on "forward". It returns true to let the load go on
            // and false to leave the job and the position as they are.
            hooks.keepUnsavedJob = [&](QWidget* asker) {
                ++questions;
                EXPECT_NE(asker, nullptr);
                // The list grows from two to three behind the dialog's back while the press is
                // being handled. The dialog has to notice this itself, show 3 and report the list
                // as changed.
                if (c.answer == Answer::Add) list.Append(EntryFromJob(job));
                return c.answer != Answer::Stay;
            };
        }
        hooks.jobStored = [&] { ++stored; };
        hooks.changed = [&](int n) { told.push_back(n); };
        CListDlg dialog(list, job, hooks);
        dialog.entryCount = 2;
        dialog.show();
        Click(&dialog, "forward");
        EXPECT_EQ(questions, c.asks ? 1 : 0);
        EXPECT_EQ(list.Size(), c.listSize);
        EXPECT_EQ(Text(&dialog, "editCount"), QString::number(c.listSize));
        // Only the case that adds the job ends with three entries. The job was entry 3 for a
        // moment, then entry 1 was loaded over it, which gives the calls 3 and 1.
        if (c.listSize == 3) {
            EXPECT_EQ(list.At(2), EntryFromJob(typed));
            EXPECT_TRUE(dialog.ListChanged());
            // Told of the added job's entry before the load's.
            EXPECT_EQ(told, (std::vector<int>{3, 1}));
        }
        // Compares the job's content and not only its title. When the walk stays, the job still
        // holds what was typed and differs from Entry(1).
        EXPECT_EQ(EntryFromJob(job) == Entry(1), c.loaded);
        EXPECT_EQ(dialog.entryNumber, c.loaded ? 1 : 0);
        EXPECT_EQ(stored, c.loaded ? 1 : 0);
        // The hook and the dialog's own flag must agree: a load that was stopped stores nothing.
        EXPECT_EQ(dialog.JobStored(), c.loaded);
    }
}

TEST(ListDialogTest, AddingTheSameJobTwiceGivesTwoEqualEntries) {
    JobList list;
    JobRecord job = CurrentJob();
    job.a = 30;
    job.F = 12000;
    // Copied before the presses, so that a change "Добавить" made to the job could not slip into
    // the expected values.
    const JobRecord before = job;
    CListDlg dialog(list, job, {});
    dialog.show();
    Click(&dialog, "add");
    Click(&dialog, "add");
    ASSERT_EQ(list.Size(), 2u);
    EXPECT_EQ(list.At(0), EntryFromJob(before));
    // A second equal entry is kept: adding does not look for duplicates.
    EXPECT_EQ(list.At(1), list.At(0));
    // Adding does not move the walk, so the next "Вперед" would still begin at entry 1.
    EXPECT_EQ(dialog.entryNumber, 0);
    EXPECT_EQ(job.title, before.title);
    EXPECT_TRUE(job.resultsValid);  // adding does not touch the job
}

TEST(ListDialogTest, ReplacingPutsTheWholeJobInPlaceAndAnEqualOneChangesNothing) {
    JobList list = ListOf(3);
    JobRecord job = CurrentJob();
    job.a = 55;
    job.Mz = 3e5;
    job.detailedOutput = true;
    {
        // The block ends this dialog before another is opened on the same list. ListChanged and
        // JobStored describe one dialog's lifetime, so the second must start with both unset.
        CListDlg dialog(list, job, {});
        dialog.entryCount = 3;
        dialog.StartAt(2);
        dialog.show();
        Click(&dialog, "replace");
        EXPECT_TRUE(dialog.ListChanged());
        EXPECT_TRUE(dialog.JobStored());
    }
    ASSERT_EQ(list.Size(), 3u);
    // The neighbours are compared too, so that a replacement put one place off, by mixing up
    // numbers from 1 and indices from 0, would fail.
    EXPECT_EQ(list.At(0), Entry(1));
    EXPECT_EQ(list.At(1), EntryFromJob(job));
    EXPECT_EQ(list.At(2), Entry(3));

    // The same job again: the list stays as it is and is not changed, but the job is stored.
    CListDlg again(list, job, {});
    again.entryCount = 3;
    again.StartAt(2);
    again.show();
    Click(&again, "replace");
    EXPECT_FALSE(again.ListChanged());
    EXPECT_TRUE(again.JobStored());
    EXPECT_EQ(list.At(1), EntryFromJob(job));
}

// "Заменить" of a column's case whose section or materials changed offers them to the column's
// other cases (the entries of the same title), once, naming what they would take; each case
// keeps its loads. A change of loads only, of the title, of a column with no other case, or one
// the other cases have already asks nothing.
TEST(ListDialogTest, ReplacingAColumnsCaseOffersItsSectionToTheOtherCases) {
    const struct {
        const char* name;
        // Applied to the job after entry 2 is loaded into it, so the job differs from its own
        // entry in just these fields.
        std::function<void(JobRecord&)> edit;
        // May be empty, which leaves the other cases as the column was built.
        std::function<void(JobEntry&)> others;  // what the column's other cases held before
        std::vector<Reply> replies;
        // The count in the question includes the job's own case: entries 1, 2 and 4 make 3.
        const char* question;  // none: not asked
        bool othersTakeIt;
    } cases[] = {
        {"h0 and Rbt, Да",
         [](JobRecord& j) { j.h0 = 25, j.Rbt = 8.3; },
         {},
         {Reply::Yes},
         "Применить рабочую высоту h0 и материалы ко всем 3 сочетаниям колонны «K1»?",
         true},
        {"h0, Нет",
         [](JobRecord& j) { j.h0 = 25; },
         {},
         {Reply::No},
         "Применить рабочую высоту h0 ко всем 3 сочетаниям колонны «K1»?",
         false},
        {"the section",
         [](JobRecord& j) { j.a = 45; },
         {},
         {Reply::Yes},
         "Применить сечение ко всем 3 сочетаниям колонны «K1»?",
         true},
        // The others differed in their materials already: "Да" gives them the job's too.
        {"h0 where the materials differ",
         [](JobRecord& j) { j.h0 = 25; },
         [](JobEntry& e) { e.Rsw = 2250; },
         {Reply::Yes},
         "Применить рабочую высоту h0 и материалы ко всем 3 сочетаниям колонны «K1»?",
         true},
        {"h0 the others have",
         [](JobRecord& j) { j.h0 = 25; },
         [](JobEntry& e) { e.h0 = 25; },
         {},
         nullptr,
         false},
        {"the loads only", [](JobRecord& j) { j.F = 7777, j.Mz = 5; }, {}, {}, nullptr, false},
        {"another title", [](JobRecord& j) { j.h0 = 25, j.title = "K9"; }, {}, {}, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Called twice to give two separate but equal lists, one for the dialog to change and one
        // to compare with.
        const auto column = [&c] {
            JobList list;
            for (int n = 1; n <= 4; ++n) {
                JobEntry entry = Entry(n);
                // Entry would give each a different section. With the same one for the four
                // entries, only edit and others decide what differs, while F still runs from 1000
                // to 4000 and shows whether loads are kept.
                entry.a = 40;
                entry.title = n == 3 ? "K2" : "K1";  // K1: entries 1, 2 and 4
                // Leaves out entry 2, which is the job's own, and entry 3, which belongs to "K2",
                // so only entries 1 and 4 are altered.
                if (c.others && n != 2 && n != 3) c.others(entry);
                list.Append(entry);
            }
            return list;
        };
        JobList list = column();
        const JobList before = column();
        JobRecord job;
        // Index 1 is dialog entry 2, the same one StartAt(2) opens on.
        LoadEntryIntoJob(list.At(1), job);
        c.edit(job);
        MessageCapture messages;
        messages.replies.assign(c.replies.begin(), c.replies.end());
        CListDlg dialog(list, job, {});
        dialog.entryCount = 4;
        dialog.StartAt(2);
        dialog.show();
        Click(&dialog, "replace");
        ASSERT_EQ(messages.questions.size(), c.question ? 1u : 0u);
        if (c.question) {
            EXPECT_EQ(messages.questions[0].text.toStdString(), c.question);
        }
        // Holds for both answers: "Нет" spares the other cases but the job's own entry is still
        // replaced.
        EXPECT_EQ(list.At(1), EntryFromJob(job));
        EXPECT_EQ(list.At(2), before.At(2));  // another column
        for (const std::size_t other : {0u, 3u}) {
            JobEntry expected = before.At(other);
            // Starts from the entry as it was and adds only what the column shares. With "h0 and
            // Rbt" the expected entry 4 has h0 25 and Rbt 8.3 but keeps F 4000.
            if (c.othersTakeIt) CopyColumnInputs(EntryFromJob(job), expected);
            EXPECT_EQ(list.At(other), expected) << other;
            // Checked apart from the comparison above, whose expected value comes from
            // CopyColumnInputs and would hide a load copied by that function.
            EXPECT_EQ(list.At(other).F, before.At(other).F);
        }
    }
}

// Through the hooks, "Удалить" and "Заменить" are one step each for whoever keeps the list's
// history: the column's cases and the job's entry in one replacement.
TEST(ListDialogTest, RemoveAndReplaceGoThroughTheirHooksWhereGiven) {
    JobList list = ListOf(3);
    // Gives entry 3 the title "e2", so that entries 2 and 3 form one column and replacing entry 2
    // has another case to offer the change to.
    list.Replace(2, [&] {
        JobEntry e = Entry(3);
        e.title = "e2";
        return e;
    }());
    JobRecord job;
    LoadEntryIntoJob(list.At(1), job);
    // Differs from the h0 of 20 in the entries, which is what makes "Заменить" ask about the
    // column.
    job.h0 = 30;
    std::vector<std::vector<std::size_t>> replaced;
    std::vector<std::size_t> removed;
    int edited = 0;
    ListDialogHooks hooks;
    // One call must carry the whole replacement. The places are sorted because the order of the
    // pairs within the call is not part of the rule being checked.
    hooks.replace = [&](std::vector<std::pair<std::size_t, JobEntry>> entries) {
        std::vector<std::size_t> places;
        for (const auto& [index, entry] : entries) places.push_back(index);
        std::sort(places.begin(), places.end());
        replaced.push_back(places);
    };
    // These hooks only record and leave the list alone, which shows whether the dialog changes it
    // on its own as well.
    hooks.remove = [&](std::size_t index) { removed.push_back(index); };
    hooks.listEdited = [&] { ++edited; };
    MessageCapture messages;
    // The first reply is for the question about the column, the second for the removal.
    messages.replies = {Reply::Yes, Reply::Yes};
    CListDlg dialog(list, job, hooks);
    dialog.entryCount = 3;
    dialog.StartAt(2);
    dialog.show();
    Click(&dialog, "replace");
    Click(&dialog, "remove");
    // One inner vector means one call: indices 1 and 2, dialog entries 2 and 3, arrived together.
    EXPECT_EQ(replaced, (std::vector<std::vector<std::size_t>>{{1, 2}}));
    EXPECT_EQ(removed, (std::vector<std::size_t>{1}));
    EXPECT_EQ(list.At(1), Entry(2));  // the list itself is the hooks' to change
    // listEdited stays silent here, because the change was handed to the replace and remove hooks.
    EXPECT_EQ(edited, 0);
}

// The note belongs to the entry, not to the inputs: "Заменить" puts the job's inputs in place
// and the entry keeps its note; "Добавить" makes an entry without one.
TEST(ListDialogTest, ReplacingKeepsTheEntrysNoteAndAddingMakesNone) {
    JobList list = ListOf(3);
    list.SetNote(1, "сочетание 2");
    JobRecord job = CurrentJob();
    job.a = 55;
    {
        CListDlg dialog(list, job, {});
        dialog.entryCount = 3;
        dialog.StartAt(2);
        dialog.show();
        Click(&dialog, "replace");
        EXPECT_TRUE(dialog.ListChanged());
        Click(&dialog, "add");
    }
    ASSERT_EQ(list.Size(), 4u);
    // An entry made from the job has no note, so the expected one gets the old note by hand, while
    // its other values come from the job.
    JobEntry expected = EntryFromJob(job);
    expected.note = "сочетание 2";
    EXPECT_EQ(list.At(1), expected);
    EXPECT_EQ(list.At(3), EntryFromJob(job));
    EXPECT_EQ(list.At(3).note, "");

    // The entry's own inputs again: nothing to replace, its note and all.
    JobRecord loaded = CurrentJob();
    CopyEntryIntoJob(list.At(1), loaded);
    CListDlg again(list, loaded, {});
    // The list has four entries by now: three at the start and the one added above.
    again.entryCount = 4;
    again.StartAt(2);
    again.show();
    Click(&again, "replace");
    EXPECT_FALSE(again.ListChanged());
    EXPECT_EQ(list.At(1).note, "сочетание 2");
}

struct Ending {
    const char* name;
    int listSize;
    // Presses "add" before the ending, so the ending meets a list that this dialog has already
    // changed.
    bool addFirst;
    std::function<void(QWidget*)> end;
    std::size_t sizeAfter;
    // Not to be derived from the sizes: adding to an empty list and then clearing it starts and
    // ends at 0 and still counts as changed.
    bool listChanged;
    std::vector<Reply> replies = {};
    // Null requires that nothing is asked.
    const char* question = nullptr;  // the question "Очистить список" asks
};

TEST(ListDialogTest, TheListCommandClearsOnlyOnClearListAnsweredYes) {
    const auto clear = [](QWidget* d) { Click(d, "clear"); };
    const auto hide = [](QWidget* d) { Click(d, "hide"); };
    // "Нет" leaves the dialog open, so it has to be hidden for the modal call to return. After
    // "Да" the clearing closes the dialog by itself, and the plain clear needs no second press.
    const auto clearThenHide = [](QWidget* d) {
        Click(d, "clear");
        EXPECT_TRUE(d->isVisible());
        Click(d, "hide");
    };
    const Ending endings[] = {
        {"clear three", 3, false, clear, 0, true, {Reply::Yes}, "Очистить список из 3 заданий?"},
        {"clear three, answered No",
         3,
         false,
         clearThenHide,
         3,
         false,
         {Reply::No},
         "Очистить список из 3 заданий?"},
        {"clear one", 1, false, clear, 0, true, {Reply::Yes}, "Очистить список из 1 заданий?"},
        {"clear an empty list: nothing to ask", 0, false, clear, 0, false},
        {"add, then clear", 0, true, clear, 0, true, {Reply::Yes}, "Очистить список из 1 заданий?"},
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
        MessageCapture capture;
        capture.replies.assign(e.replies.begin(), e.replies.end());
        // Starts with the opposite of the expected flag, so the test cannot pass unless the
        // command's result is really assigned.
        ListCommandResult result{!e.listChanged};
        int edits = 0;
        ListDialogHooks hooks;
        hooks.listEdited = [&edits] { ++edits; };
        DriveModal([&] { result = RunListCommand(nullptr, list, job, 0, hooks); },
                   [&](QWidget* dialog) {
                       EXPECT_EQ(Text(dialog, "editCount"), QString::number(e.listSize));
                       if (e.addFirst) Click(dialog, "add");
                       e.end(dialog);
                   });
        EXPECT_EQ(list.Size(), e.sizeAfter);
        EXPECT_EQ(result.listChanged, e.listChanged);
        // The added job, and the clearing of a list that held entries, are told as they happen.
        const bool clearedEntries = e.sizeAfter == 0 && e.listSize + (e.addFirst ? 1 : 0) > 0;
        EXPECT_EQ(edits, (e.addFirst ? 1 : 0) + (clearedEntries ? 1 : 0));
        EXPECT_EQ(job.title, "current");  // clearing leaves the job alone
        if (e.question) {
            ASSERT_EQ(capture.questions.size(), 1u);
            EXPECT_EQ(capture.questions[0].text, QString::fromUtf8(e.question));
            EXPECT_EQ(capture.questions[0].caption, QStringLiteral("Управление списком"));
            EXPECT_EQ(capture.questions[0].defaultButton, QStringLiteral("Нет"));
        } else {
            EXPECT_TRUE(capture.questions.empty());
        }
    }
}

// The clear button is the next tab stop after the default button: Tab and Enter, pressed
// as if to close the dialog, now bring up the real question, whose Enter keeps the list.
TEST(ListDialogTest, TabAndEnterNoLongerEmptyTheList) {
    JobList list = ListOf(3);
    JobRecord job = CurrentJob();
    QString question;
    QString defaultButton;
    // The handlers serve the modal windows in the order they open. The second one runs while the
    // first is still inside its key press on "clear", since the question blocks until it is
    // answered. No MessageCapture is used, so a real message box appears.
    DriveModals([&] { RunListCommand(nullptr, list, job, 0, {}); },
                {[](QWidget* dialog) {
                     auto* hide = Find<QPushButton>(dialog, "hide");
                     hide->setFocus();
                     QTest::keyClick(hide, Qt::Key_Tab);
                     QWidget* focused = dialog->focusWidget();
                     // Inside a lambda this leaves only the lambda, before the null pointer would
                     // be used.
                     ASSERT_NE(focused, nullptr);
                     EXPECT_EQ(focused->objectName(), "clear");
                     QTest::keyClick(focused, Qt::Key_Return);
                     // Reached once the question has been answered. "Нет" must return to the open
                     // dialog, which is then hidden to end the command.
                     EXPECT_TRUE(dialog->isVisible());
                     Click(dialog, "hide");
                 },
                 [&](QWidget* box) {
                     auto* message = qobject_cast<QMessageBox*>(box);
                     ASSERT_NE(message, nullptr);
                     question = message->text();
                     defaultButton = message->defaultButton()->text();
                     // Enter goes to the box itself and so presses its default button, which keeps
                     // the three entries.
                     QTest::keyClick(box, Qt::Key_Return);
                 }});
    EXPECT_EQ(question, QStringLiteral("Очистить список из 3 заданий?"));
    EXPECT_EQ(defaultButton, QStringLiteral("Нет"));
    EXPECT_EQ(list.Size(), 3u);
}

// What the list command tells while the dialog is open and returns when it has ended.
TEST(ListDialogTest, TheListCommandTellsEachStepAndReturnsTheJobsEntry) {
    const struct {
        const char* name;
        // Handed to RunListCommand as the job's entry number, with a list of three entries, so 9
        // lies past the end and the walk begins at entry 1.
        int startAt;
        const char* presses;  // F, B, A, R (answered Да), P, C (clear, answered Да)
        // Opening on an entry is not told, so the case that hides at once expects an empty list.
        // In "walk, add" the job becomes the fourth entry of what were three, hence 1, 2, 4.
        std::vector<int> told;
        // In order: the list changed, the job was stored, and the job's entry number, 0 for none.
        // A removal changes the list without storing the job, while a load followed by clearing
        // sets both flags and still ends with 0.
        ListCommandResult result;
    } cases[] = {
        {"walk", 0, "FF", {1, 2}, {false, true, 2}},
        {"walk, add", 0, "FFA", {1, 2, 4}, {true, true, 4}},
        {"started at an entry, hidden at once", 2, "", {}, {false, false, 2}},
        {"a number past the end is none", 9, "F", {1}, {false, true, 1}},
        {"started at an entry, replaced", 2, "P", {2}, {true, true, 2}},
        {"started at an entry, removed", 2, "R", {0}, {true, false, 0}},
        {"load, clear", 0, "FC", {1, 0}, {true, true, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        JobList list = ListOf(3);
        JobRecord job = CurrentJob();
        MessageCapture capture;
        // One reply is enough, because none of the cases brings up more than one question.
        capture.replies = {Reply::Yes};
        std::vector<int> told;
        int calculations = 0;
        const ListDialogHooks hooks{.loaded = [&] { ++calculations; },
                                    .changed = [&](int n) { told.push_back(n); }};
        ListCommandResult result;
        DriveModal([&] { result = RunListCommand(nullptr, list, job, c.startAt, hooks); },
                   [&](QWidget* dialog) {
                       // 'C' is handled here because ButtonOf would turn it into "remove".
                       for (const char* p = c.presses; *p; ++p)
                           Click(dialog, *p == 'C' ? "clear" : ButtonOf(*p));
                       // Confirmed clearing has already closed the dialog. The other cases leave
                       // it open and must hide it, or the command would not return.
                       if (dialog->isVisible()) Click(dialog, "hide");
                   });
        EXPECT_EQ(told, c.told);
        EXPECT_EQ(result.listChanged, c.result.listChanged);
        EXPECT_EQ(result.jobStored, c.result.jobStored);
        EXPECT_EQ(result.jobEntry, c.result.jobEntry);
        const std::string_view presses = c.presses;
        // Works because no 'F' in these cases runs into the end of the list, so each one is a
        // load. Opening on an entry does not calculate.
        EXPECT_EQ(calculations, static_cast<int>(std::count(presses.begin(), presses.end(), 'F')));
    }
}

// The dialog opens on the entry it is given; from 0 it opens as it always did.
TEST(ListDialogTest, HiddenDialogKeepsTheLoadedEntryAndReopensWhereItIsTold) {
    JobList list = ListOf(3);
    JobRecord job = CurrentJob();
    int calculations = 0;
    const ListDialogHooks hooks{.loaded = [&] { ++calculations; }, .changed = {}};
    // Starts as true, so that the expected false can only come from the command.
    ListCommandResult result{true};
    DriveModal([&] { result = RunListCommand(nullptr, list, job, 0, hooks); },
               [](QWidget* dialog) {
                   Click(dialog, "forward");
                   Click(dialog, "forward");
                   Click(dialog, "hide");
               });
    EXPECT_FALSE(result.listChanged);
    EXPECT_EQ(result.jobEntry, 2);
    EXPECT_EQ(EntryFromJob(job), Entry(2));
    // One calculation for each of the two loads; hiding the dialog adds none.
    EXPECT_EQ(calculations, 2);

    // Passing the returned number back is what keeps the place between two runs, as each run opens
    // where its caller says. Opening at 2 loads nothing, and "Вперед" goes on to entry 3, so the
    // count rises by one only.
    DriveModal([&] { RunListCommand(nullptr, list, job, result.jobEntry, hooks); },
               [](QWidget* dialog) {
                   EXPECT_EQ(Text(dialog, "editNumber"), QStringLiteral("2"));
                   EXPECT_EQ(Find<QLabel>(dialog, "entryTitle")->text(), QStringLiteral("e2"));
                   Click(dialog, "forward");
                   Click(dialog, "hide");
               });
    EXPECT_EQ(EntryFromJob(job), Entry(3));
    EXPECT_EQ(calculations, 3);

    // The job still holds entry 3, but 0 says that no entry is loaded, so the walk starts over and
    // loads entry 1.
    DriveModal([&] { RunListCommand(nullptr, list, job, 0, hooks); },
               [](QWidget* dialog) {
                   EXPECT_EQ(Text(dialog, "editNumber"), QStringLiteral("0"));
                   EXPECT_EQ(Find<QLabel>(dialog, "entryTitle")->text(), QString());
                   Click(dialog, "forward");
                   Click(dialog, "hide");
               });
    EXPECT_EQ(EntryFromJob(job), Entry(1));
    EXPECT_EQ(calculations, 4);
}

TEST(ListDialogTest, HelpOpensTheListNoteOverTheDialog) {
    JobList list;
    JobRecord job = CurrentJob();
    // Remembered so that the second handler can check that the note has this very dialog as its
    // parent.
    QWidget* opened = nullptr;
    bool noteShown = false;
    // The note is modal over the dialog: its handler runs during the click on "help", and closing
    // it there lets the first handler go on and find the dialog still open.
    DriveModals([&] { RunListCommand(nullptr, list, job, 0, {}); },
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
                     // The cast gives null for a window of another type, so the flag is set only
                     // if the right note opened, and opened over the dialog. The flag is checked
                     // after both windows have closed.
                     noteShown = dynamic_cast<CHelpList*>(note) && note->parentWidget() == opened;
                     note->close();
                 }});
    EXPECT_TRUE(noteShown);
}

}  // namespace
}  // namespace zarkelon
