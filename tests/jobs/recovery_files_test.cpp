// The recovery copy's files: the record reads back to the very values under any locale, a
// damaged one is refused naming what does not read, and the copy's files are found, claimed,
// removed and set aside by their key.
#include "jobs/recovery_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "jobs/job_file.h"
#include "scratch_folder.h"

namespace zarkelon {
namespace {

namespace fs = std::filesystem;

// Builds the record that both parsing tests and the file test start from. Its fields hold values
// that a text form easily loses: line breaks and backslashes inside texts, infinities, a NaN, a
// negative zero. The damaged cases search for its exact values, so changing one here means
// changing them there.
RecoveryRecord Awkward() {
    RecoveryRecord r;
    r.owner = {"ivanov", "ws-12.local", 4242, "a4916300-b00e-4261-b0b8-4bf00763aa22", 987654321};
    r.saved = 1799079122;
    r.file = "/home/ivanov/Этаж 3\\новый\nфайл.zrk";
    r.modified = true;
    r.jobUnsaved = true;
    r.resultsValid = true;
    r.loadedEntry = 3;
    r.entries = 5;
    r.job.position = 4;
    r.job.slabKind = 0;
    // The largest value accepted here: a damaged case raises it to 256 and expects a refusal.
    r.job.hasCapital = 255;
    r.job.a = 40.5;
    r.job.b = 0.1 + 0.2;  // the shortest digits of a double with no short form
    // Negative zero equals 0.0, so a lost sign would pass a plain comparison; the reading test
    // checks it with signbit.
    r.job.h0 = -0.0;
    r.job.x0 = 1e-300;
    r.job.x1 = std::numeric_limits<double>::infinity();
    r.job.y0 = -std::numeric_limits<double>::infinity();
    r.job.F = 77000;
    r.job.Mz = std::numeric_limits<double>::denorm_min();
    // The largest finite double: digits rounded upwards could read back as infinity.
    r.job.My = 1.7976931348623157e308;
    r.job.Rbt = 10.7;
    r.job.Rsw = std::numeric_limits<double>::quiet_NaN();
    // The space after \x7F ends the hex escape, which would otherwise take in the "e" of "end".
    // The closing backslash is stored doubled, and a damaged case turns that pair into an unknown
    // escape.
    r.job.title = "К1 \"=1+1\"\t\x01\x7F end\\";
    // The last number is above the signed 64-bit maximum, 9223372036854775807, so it reads back
    // only as an unsigned value.
    r.disk = FileStamp{65024,     11010515,   764,       1799079111,
                       160803416, 1799079111, 162273599, 17222415245269313692ull};
    return r;
}

TEST(RecoveryRecordTest, ReadsBackToTheVeryValues) {
    const RecoveryRecord r = Awkward();
    const std::string text = RecoveryText(r);
    // One line a value, whatever the texts hold.
    EXPECT_EQ(text.find('\t'), std::string::npos);
    EXPECT_NE(text.find("\nfile=/home/ivanov/Этаж 3\\\\новый\\nфайл.zrk\n"), std::string::npos);
    // Seventeen digits are needed: 0.3 would read back as a neighbouring double.
    EXPECT_NE(text.find("\njob.b=0.30000000000000004\n"), std::string::npos);
    RecoveryRecord back;
    ASSERT_EQ(ParseRecoveryText(text, back), std::nullopt);
    EXPECT_EQ(back.owner, r.owner);
    EXPECT_EQ(back.saved, r.saved);
    EXPECT_EQ(back.file, r.file);
    EXPECT_TRUE(back.modified && back.jobUnsaved && back.resultsValid);
    EXPECT_EQ(back.loadedEntry, 3u);
    EXPECT_EQ(back.entries, 5u);
    EXPECT_EQ(back.disk, r.disk);
    // Every double to the bit, but for NaN, which is one.
    JobInputs job = back.job;
    JobInputs expected = r.job;
    EXPECT_TRUE(std::isnan(job.Rsw));
    EXPECT_TRUE(std::signbit(job.h0));
    // NaN is unequal even to itself, so both sides get the same number before the whole jobs are
    // compared.
    job.Rsw = expected.Rsw = 0;
    EXPECT_EQ(job, expected);

    // With only a pid set, the missing disk stamp and the empty file name must still parse and
    // stay empty.
    RecoveryRecord plain;
    plain.owner.pid = 1;
    RecoveryRecord plainBack;
    ASSERT_EQ(ParseRecoveryText(RecoveryText(plain), plainBack), std::nullopt);
    EXPECT_FALSE(plainBack.disk);
    EXPECT_TRUE(plainBack.file.empty());
}

TEST(RecoveryRecordTest, ADamagedRecordIsRefusedNamingWhatDoesNotRead) {
    const std::string good = RecoveryText(Awkward());
    // Drops one line by its beginning. The leading line break keeps the match at a line's start;
    // it is erased with the line, while the break after the line stays. A beginning that is not
    // found makes erase throw.
    const auto without = [&good](const std::string& line) {
        std::string text = good;
        const std::size_t at = text.find("\n" + line);
        text.erase(at, text.find('\n', at + 1) - at);
        return text;
    };
    // Changes the first match only. If the text is absent, replace throws, so a case that no
    // longer fits the record cannot pass unnoticed.
    const auto replaced = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // Each text is damaged in one way, with the exact refusal expected. For example, 77,5 must be
    // refused, not read as 77 with the rest dropped.
    const struct {
        std::string text;
        const char* reason;
    } cases[] = {
        {"", "запись для восстановления пуста"},
        {"zarkelon recovery 2\nsaved=1\n", "это не запись для восстановления этой программы"},
        {good.substr(0, 10), "это не запись для восстановления этой программы"},
        {without("job.F="), "в записи для восстановления не читается «job.F»"},
        {replaced("job.F=77000", "job.F=77,5"), "в записи для восстановления не читается «job.F»"},
        {replaced("modified=1", "modified=yes"),
         "в записи для восстановления не читается «modified»"},
        {replaced("end\\\\", "end\\q"), "в записи для восстановления не читается «job.title»"},
        {replaced("job.hasCapital=255", "job.hasCapital=256"),
         "в записи для восстановления не читается «job.slabKind»"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        RecoveryRecord record;
        // A refused text must leave the caller's record as it was, so the field is filled
        // beforehand.
        record.file = "kept";
        EXPECT_EQ(ParseRecoveryText(c.text, record), c.reason);
        EXPECT_EQ(record.file, "kept");
    }
}

// The steps share one folder and key, and each relies on the files the previous one left, so their
// order matters.
TEST(RecoveryFilesTest, ACopyIsFoundClaimedRemovedAndSetAsideByItsKey) {
    const testing::ScratchFolder scratch("recovery");
    const std::string folder = scratch.Path().string();
    const std::string key = RecoveryKey(Awkward().owner, 2);
    // The key joins the owner's host, pid and last number with the copy's number, here 2.
    EXPECT_EQ(key, "ws-12.local-4242-987654321-2");
    // The key becomes part of file names, where a slash would lead into another folder.
    EXPECT_EQ(RecoveryKey({"u", "host/../x", 1, "", 0}, 1).find('/'), std::string::npos);

    JobList list;
    for (int k = 0; k < 3; ++k) {
        JobEntry entry;
        entry.title = "К" + std::to_string(k + 1);
        entry.note = "сочетание " + std::to_string(k + 1);
        list.Append(entry);
    }
    // The record claims five entries with the fifth loaded, while the list written below has
    // three.
    RecoveryRecord record = Awkward();
    record.entries = 5;
    record.loadedEntry = 5;
    ASSERT_EQ(WriteRecoveryList(folder, key, list), std::nullopt);
    ASSERT_EQ(WriteRecoveryRecord(folder, key, record), std::nullopt);
    // The list and the record are two files but give a single key.
    EXPECT_EQ(RecoveryKeys(folder), std::vector<std::string>{key});

    RecoveryRecord read;
    ASSERT_EQ(ReadRecoveryRecord(folder, key, read), std::nullopt);
    JobList back;
    // The list was written after the record the crash left: its size rules, and the loaded
    // entry past it is none.
    ASSERT_EQ(ReadRecoveryList(folder, key, read, back), std::nullopt);
    ASSERT_EQ(back.Size(), 3u);
    EXPECT_EQ(back.At(2).note, "сочетание 3");
    // Reading the list corrects the record passed with it: 5 is past the three entries, so it
    // becomes 0.
    EXPECT_EQ(read.loadedEntry, 0u);

    {
        // The named claim lives to the end of the block, so the second one is refused even within
        // the same process.
        const RecoveryClaim first(folder, key);
        EXPECT_TRUE(first.Holds());
        EXPECT_FALSE(RecoveryClaim(folder, key).Holds());
    }
    // The first claim ended with its block, and the copy can be claimed again.
    EXPECT_TRUE(RecoveryClaim(folder, key).Holds());
    EXPECT_FALSE(RecoveryClaim(folder, "missing").Holds());

    SetRecoveryCopyAside(folder, key);
    EXPECT_TRUE(RecoveryKeys(folder).empty());
    EXPECT_TRUE(fs::exists(RecoveryRecordPath(folder, key) + ".unreadable"));
    EXPECT_TRUE(fs::exists(RecoveryListPath(folder, key) + ".unreadable"));

    // The earlier files now have other names, so a new pair is written for the removal to act on.
    ASSERT_EQ(WriteRecoveryList(folder, key, list), std::nullopt);
    ASSERT_EQ(WriteRecoveryRecord(folder, key, record), std::nullopt);
    RemoveRecoveryCopy(folder, key);
    EXPECT_FALSE(fs::exists(RecoveryRecordPath(folder, key)));
    EXPECT_FALSE(fs::exists(RecoveryListPath(folder, key)));

    // A record that is missing or too large to be one.
    EXPECT_NE(ReadRecoveryRecord(folder, key, read), std::nullopt);
    // The temporary stream closes at the end of this statement, so all 102400 bytes are in the
    // file before it is read.
    std::ofstream(RecoveryRecordPath(folder, key)) << std::string(100 * 1024, 'x');
    const auto reason = ReadRecoveryRecord(folder, key, read);
    ASSERT_TRUE(reason);
    // Text made of x alone is no record either, so the wording is checked to show that the size
    // caused the refusal.
    EXPECT_NE(reason->find("слишком велик"), std::string::npos);
}

}  // namespace
}  // namespace zarkelon
