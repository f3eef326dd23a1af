// Copies between the job record and list entries, and the list's order and ownership.
#include "jobs/job_list.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace zarkelon {
namespace {

// These tests copy job data between a JobRecord and a JobEntry, then take a JobList through
// appending, editing, notes and clearing. The sample job gives its checked numeric inputs the
// values 1 to 11, so two fields swapped in a copy cannot go unnoticed. The list tests start from
// numbered lists and read the order back as one string of titles: a list of four reads "1234", and
// "124" after Remove(2). Edits past the end must throw std::out_of_range and leave that string as
// it was.
JobRecord MakeDistinctJob() {
    JobRecord job;
    job.position = kPositionAsymCorner;
    job.slabKind = 2;
    job.hasCapital = 1;
    job.Rsw = 1, job.Rbt = 2, job.x0 = 3, job.x1 = 4, job.y0 = 5, job.b = 6, job.a = 7;
    job.h0 = 8, job.F = 9, job.Mz = 10, job.My = 11;
    job.title = "Колонна К-1";
    return job;
}

TEST(JobListTest, EntryCopiesEachInputByName) {
    const JobEntry entry = EntryFromJob(MakeDistinctJob());
    EXPECT_EQ(entry.position, kPositionAsymCorner);
    EXPECT_EQ(entry.slabKind, 2);
    EXPECT_EQ(entry.hasCapital, 1);
    // Listed in the order MakeDistinctJob numbers them, so a swap of Mz and My would end the
    // vector with 11, 10.
    const std::vector<double> values = {entry.Rsw, entry.Rbt, entry.x0, entry.x1, entry.y0, entry.b,
                                        entry.a,   entry.h0,  entry.F,  entry.Mz, entry.My};
    EXPECT_EQ(values, (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(entry.title, "Колонна К-1");
}

TEST(JobListTest, RecallReplacesInputsAndTitleAndKeepsOptionsAndResults) {
    const JobEntry entry = EntryFromJob(MakeDistinctJob());
    // The target starts with a title, options and a result of its own, so what the copy overwrites
    // can be told from what it leaves alone.
    JobRecord job;
    job.title = "Прежняя работа";
    job.detailedOutput = true;
    job.pyramidView = true;
    job.resultsValid = true;
    job.result.Fult = 42;
    CopyEntryIntoJob(entry, job);
    EXPECT_EQ(EntryFromJob(job), entry);
    EXPECT_EQ(job.a, 7);
    EXPECT_EQ(job.My, 11);
    // The kept result belongs to the former inputs, so the flag has to drop even though the number
    // 42 stays in place.
    EXPECT_FALSE(job.resultsValid);
    EXPECT_TRUE(job.detailedOutput);
    EXPECT_TRUE(job.pyramidView);
    EXPECT_EQ(job.result.Fult, 42);

    CopyEntryIntoJob(JobEntry{}, job);  // an empty title replaces the current one too
    EXPECT_EQ(job.title, "");
}

TEST(JobListTest, KeepsAppendOrderUntilCleared) {
    JobList list;
    EXPECT_TRUE(list.Empty());
    JobEntry entry;
    // One entry object is reused for all appends, so 1, 2, 3 comes out only if Append stores a
    // copy.
    for (std::int32_t position = 1; position <= 3; ++position) {
        entry.position = position;
        list.Append(entry);
    }
    list.Append(entry);  // the same job twice gives two equal entries
    ASSERT_EQ(list.Size(), 4u);
    std::vector<std::int32_t> positions;
    for (const JobEntry& e : list) positions.push_back(e.position);
    EXPECT_EQ(positions, (std::vector<std::int32_t>{1, 2, 3, 3}));
    EXPECT_EQ(list.At(2), list.At(3));
    list.Clear();
    EXPECT_TRUE(list.Empty());
    EXPECT_EQ(list.Size(), 0u);
}

// A list of entries told apart by their titles, "1" to "n".
JobList Numbered(int n) {
    JobList list;
    JobEntry entry;
    for (int i = 1; i <= n; ++i) {
        entry.title = std::to_string(i);
        list.Append(entry);
    }
    return list;
}

// Joins the titles with no separator, which stays readable only while each is one character; a
// tenth entry from Numbered would add two.
std::string Titles(const JobList& list) {
    std::string titles;
    for (const JobEntry& e : list) titles += e.title;
    return titles;
}

TEST(JobListTest, RemoveClosesTheGapAndReplaceKeepsThePlace) {
    // An insert may use an index equal to the size, as in "123x", while the last index to remove
    // or replace is size - 1.
    const struct {
        const char* name;
        int size;
        char edit;  // 'R' removes, 'P' replaces, 'I' inserts (by "x")
        std::size_t index;
        const char* titles;
    } cases[] = {
        {"remove the first", 4, 'R', 0, "234"},
        {"remove one in the middle", 4, 'R', 2, "124"},
        {"remove the last", 4, 'R', 3, "123"},
        {"remove the only one", 1, 'R', 0, ""},
        {"replace the first", 3, 'P', 0, "x23"},
        {"replace the last", 3, 'P', 2, "12x"},
        {"insert at the top", 3, 'I', 0, "x123"},
        {"insert in the middle", 3, 'I', 1, "1x23"},
        {"insert after the last", 3, 'I', 3, "123x"},
        {"insert into none", 0, 'I', 0, "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        JobList list = Numbered(c.size);
        JobEntry replacement;
        replacement.title = "x";
        // Numbered does not set F, so the 5 can reach the list only from this entry.
        replacement.F = 5;
        if (c.edit == 'R') {
            list.Remove(c.index);
        } else if (c.edit == 'I') {
            list.Insert(c.index, replacement);
            EXPECT_EQ(list.At(c.index), replacement);
        } else {
            list.Replace(c.index, replacement);
            EXPECT_EQ(list.At(c.index), replacement);  // the whole entry, not the title alone
        }
        EXPECT_EQ(Titles(list), c.titles);
    }
}

// Each entry's note moves with it: a note that stayed at its place, or went to another entry,
// would tell the wrong case in the report.
TEST(JobListTest, NotesTravelWithTheirEntries) {
    // An entry without a note shows as "2= ", so a missing note is as visible as a misplaced one.
    const auto notes = [](const JobList& list) {
        std::string all;
        for (const JobEntry& e : list) all += e.title + "=" + e.note + " ";
        return all;
    };
    JobList list = Numbered(3);
    list.SetNote(0, "a");
    list.SetNote(2, "c");
    list.Remove(0);
    EXPECT_EQ(notes(list), "2= 3=c ");
    JobEntry back;
    back.title = "1";
    back.note = "a";
    list.Insert(0, back);
    EXPECT_EQ(notes(list), "1=a 2= 3=c ");
    list.Replace(2, list.At(1));  // a whole entry, its missing note too
    EXPECT_EQ(notes(list), "1=a 2= 2= ");

    JobList more = Numbered(2);
    more.SetNote(1, "b2");
    list.AppendAll(std::move(more));
    EXPECT_EQ(notes(list), "1=a 2= 2= 1= 2=b2 ");
    EXPECT_TRUE(AnyNote(list));
    // Three entries plus the two appended make five, so 5 is the first index past the end.
    EXPECT_THROW(list.SetNote(5, "x"), std::out_of_range);
    // Gives Clear a title to drop; without it the check of an empty title below would prove
    // nothing.
    list.SetTitle({"Объект", "", "", "", ""});
    list.Clear();
    EXPECT_FALSE(AnyNote(list));
    EXPECT_TRUE(list.Title().Empty());

    // An entry made from the job has no note, whatever the job was loaded from.
    JobRecord job;
    CopyEntryIntoJob(back, job);
    EXPECT_EQ(EntryFromJob(job).note, "");
}

TEST(JobListTest, RemoveAndReplacePastTheEndThrowAndChangeNothing) {
    for (int size : {0, 3}) {
        SCOPED_TRACE(size);
        JobList list = Numbered(size);
        const std::string before = Titles(list);
        const auto past = static_cast<std::size_t>(size);
        EXPECT_THROW(list.Remove(past), std::out_of_range);
        EXPECT_THROW(list.Replace(past, JobEntry{}), std::out_of_range);
        // Inserting at the size itself is allowed, so the first refused index is one further: 4
        // for three entries.
        EXPECT_THROW(list.Insert(past + 1, JobEntry{}), std::out_of_range);
        // The largest std::size_t: a bounds check that computed index + 1 would wrap to 0 and let
        // it through.
        EXPECT_THROW(list.Remove(static_cast<std::size_t>(-1)), std::out_of_range);
        EXPECT_EQ(Titles(list), before);
        EXPECT_EQ(list.Size(), past);
    }
}

}  // namespace
}  // namespace zarkelon
