// The list's undo and redo: each step puts back exactly what it changed and tells where.
#include "widgets/list_history.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <string>

namespace zarkelon {
namespace {

JobList Numbered(int count) {
    JobList list;
    for (int i = 1; i <= count; ++i) {
        JobEntry e;
        e.title = std::to_string(i);
        e.h0 = i;
        list.Append(e);
    }
    return list;
}

std::string Titles(const JobList& list) {
    std::string titles;
    for (const JobEntry& e : list) titles += e.title;
    return titles;
}

JobEntry Titled(const char* title) {
    JobEntry e;
    e.title = title;
    return e;
}

TEST(ListHistoryTest, StepsUndoAndRedoInTheirOrder) {
    JobList list = Numbered(4);
    ListHistory history(list);
    QSignalSpy replaced(&history, &ListHistory::entriesReplaced);
    QSignalSpy removed(&history, &ListHistory::entryRemoved);
    QSignalSpy inserted(&history, &ListHistory::entryInserted);

    EXPECT_TRUE(history.Replace(QStringLiteral("h0"), {{3, Titled("d")}, {0, Titled("a")}}));
    EXPECT_EQ(Titles(list), "a23d");
    ASSERT_EQ(replaced.count(), 1);
    EXPECT_EQ(replaced.takeFirst()[0].value<std::vector<std::size_t>>(),
              (std::vector<std::size_t>{0, 3}));
    history.Remove(QStringLiteral("Удалить"), 1);
    EXPECT_EQ(Titles(list), "a3d");
    EXPECT_EQ(removed.takeFirst()[0].value<std::size_t>(), 1u);
    EXPECT_EQ(history.Stack().undoText(), QStringLiteral("Удалить"));

    history.Stack().undo();
    EXPECT_EQ(Titles(list), "a23d");
    EXPECT_EQ(inserted.takeFirst()[0].value<std::size_t>(), 1u);
    EXPECT_EQ(list.At(1).h0, 2);  // the whole entry came back
    history.Stack().undo();
    EXPECT_EQ(Titles(list), "1234");
    EXPECT_EQ(list.At(3).h0, 4);
    EXPECT_FALSE(history.Stack().canUndo());
    history.Stack().redo();
    history.Stack().redo();
    EXPECT_EQ(Titles(list), "a3d");
    EXPECT_EQ(replaced.count(), 2);  // the undo and the redo of the first step
}

// A removed or replaced entry comes back with its note, and a new value keeps none it lacks.
TEST(ListHistoryTest, UndoGivesBackTheNotes) {
    JobList list = Numbered(3);
    list.SetNote(0, "первая");
    list.SetNote(1, "вторая");
    ListHistory history(list);
    history.Remove(QStringLiteral("Удалить"), 1);
    JobEntry edited = list.At(0);
    edited.h0 = 25;  // an edit of the inputs starts from the entry, its note with it
    JobEntry bare = Titled("x");
    EXPECT_TRUE(history.Replace(QStringLiteral("h0"), {{0, edited}, {1, bare}}));
    EXPECT_EQ(list.At(0).note, "первая");
    EXPECT_EQ(list.At(1).note, "");
    history.Stack().undo();
    EXPECT_EQ(list.At(1).note, "");
    EXPECT_EQ(list.At(1).title, "3");
    history.Stack().undo();
    ASSERT_EQ(list.Size(), 3u);
    EXPECT_EQ(list.At(1).note, "вторая");
    EXPECT_EQ(list.At(0).note, "первая");
    EXPECT_EQ(list.At(0).h0, 1);
    // A note alone makes an entry differ: a step that changes only the note is a step.
    JobEntry renoted = list.At(2);
    renoted.note = "третья";
    EXPECT_TRUE(history.Replace(QStringLiteral("h0"), {{2, renoted}}));
    history.Stack().undo();
    EXPECT_EQ(list.At(2).note, "");
}

TEST(ListHistoryTest, AStepThatChangesNothingIsNoStep) {
    JobList list = Numbered(3);
    ListHistory history(list);
    JobEntry same = list.At(1);
    EXPECT_FALSE(history.Replace(QStringLiteral("h0"), {{1, same}}));
    EXPECT_FALSE(history.Stack().canUndo());
    // Of a place named twice the last counts, also when it is what was there.
    EXPECT_FALSE(history.Replace(QStringLiteral("h0"), {{1, Titled("x")}, {1, same}}));
    EXPECT_TRUE(history.Replace(QStringLiteral("h0"), {{1, same}, {1, Titled("x")}}));
    EXPECT_EQ(Titles(list), "1x3");
    history.Stack().undo();
    EXPECT_EQ(Titles(list), "123");
}

TEST(ListHistoryTest, ForgetLeavesTheListAndDropsTheSteps) {
    JobList list = Numbered(2);
    ListHistory history(list);
    history.Remove(QStringLiteral("Удалить"), 0);
    history.Forget();
    EXPECT_FALSE(history.Stack().canUndo());
    EXPECT_EQ(Titles(list), "2");
}

}  // namespace
}  // namespace zarkelon
