// Copies between the job record and list entries, and the list's order and ownership.
#include "jobs/job_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace zarkelon {
namespace {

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
    const std::vector<double> values = {entry.Rsw, entry.Rbt, entry.x0, entry.x1, entry.y0, entry.b,
                                        entry.a,   entry.h0,  entry.F,  entry.Mz, entry.My};
    EXPECT_EQ(values, (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(entry.title, "Колонна К-1");
}

TEST(JobListTest, RecallReplacesInputsAndTitleAndKeepsOptionsAndResults) {
    const JobEntry entry = EntryFromJob(MakeDistinctJob());
    JobRecord job;
    job.title = "Прежняя работа";
    job.detailedOutput = true;
    job.pyramidView = true;
    job.resultsValid = true;
    job.Fult = 42;
    CopyEntryIntoJob(entry, job);
    EXPECT_EQ(EntryFromJob(job), entry);
    EXPECT_EQ(job.a, 7);
    EXPECT_EQ(job.My, 11);
    EXPECT_FALSE(job.resultsValid);
    EXPECT_TRUE(job.detailedOutput);
    EXPECT_TRUE(job.pyramidView);
    EXPECT_EQ(job.Fult, 42);

    CopyEntryIntoJob(JobEntry{}, job);  // an empty title replaces the current one too
    EXPECT_EQ(job.title, "");
}

TEST(JobListTest, KeepsAppendOrderUntilCleared) {
    JobList list;
    EXPECT_TRUE(list.Empty());
    JobEntry entry;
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

}  // namespace
}  // namespace zarkelon
