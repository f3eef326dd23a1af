// Job files: exact bytes of a record, files written elsewhere, broken files and the writers.
#include "jobs/job_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "ordinary_user.h"
#include "platform/file_size_signal.h"
#include "scratch_folder.h"

namespace zarkelon {
namespace {

using Bytes = std::vector<unsigned char>;

// Builds job-file bytes the way another program lays them out, independently of the writer.
class FileBytes {
public:
    // bit_cast keeps the two's complement pattern, so the broken-file tests can pass a negative
    // count: -1 goes out as FF FF FF FF.
    explicit FileBytes(std::int32_t count) {
        PutUint(bytes_, std::bit_cast<std::uint32_t>(count), 4);
    }

    // Appends one record, with `fill` in the padding and in the title bytes after the
    // terminator; a title of 56 bytes gets no terminator.
    FileBytes& Record(const JobEntry& e, const std::string& title, unsigned char fill) {
        // The title bytes come from `title`, already in the file's one-byte encoding, and e.title
        // is ignored. Callers can therefore pair a UTF-8 entry with the bytes it should match.
        // `title` must hold at most kTitleBytes bytes, because the copy below does not check the
        // length.
        PutUint(bytes_, std::bit_cast<std::uint32_t>(e.position), 4);
        // Two one-byte fields and two padding bytes follow the 4-byte position, so the first
        // double starts at offset 8 of the record.
        bytes_.insert(bytes_.end(), {e.slabKind, e.hasCapital, fill, fill});
        // This order is the file's order of the doubles, 11 × 8 = 88 bytes. With the 8 bytes
        // before them and the 56 of the title a record takes 152 bytes.
        for (double v : {e.Rsw, e.Rbt, e.x0, e.x1, e.y0, e.b, e.a, e.h0, e.F, e.Mz, e.My}) {
            PutUint(bytes_, std::bit_cast<std::uint64_t>(v), 8);
        }
        Bytes field(kTitleBytes, fill);
        std::copy(title.begin(), title.end(), field.begin());
        // A title that fills the whole field leaves no room for a terminator, and writing one
        // would land past the end of `field`.
        if (title.size() < kTitleBytes) field[title.size()] = 0;
        bytes_.insert(bytes_.end(), field.begin(), field.end());
        return *this;
    }
    FileBytes& Tail(std::size_t n, unsigned char fill) {
        bytes_.insert(bytes_.end(), n, fill);
        return *this;
    }
    // Returns a reference into the builder. A chain that starts from a temporary FileBytes must be
    // copied into a Bytes value within the same statement, as the tests here do.
    const Bytes& Get() const { return bytes_; }

private:
    static void PutUint(Bytes& out, std::uint64_t value, int width) {
        // Shifting out the low byte first gives little-endian output whatever the byte order of
        // the host: the count 3 in four bytes becomes 03 00 00 00.
        for (int i = 0; i < width; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
    }
    Bytes bytes_;
};

// The numeric fields get base + 1 to base + 11, so two fields swapped by the reader or the writer
// show up as a mismatch. With a base such as 1e300 the small additions are lost in rounding, and
// that entry only tests the magnitude.
JobEntry MakeEntry(std::int32_t position, double base, std::string title) {
    JobEntry e;
    e.position = position;
    e.slabKind = 1;
    e.hasCapital = position == kPositionEdge;
    e.Rsw = base + 1, e.Rbt = base + 2, e.x0 = base + 3, e.x1 = base + 4, e.y0 = base + 5;
    e.b = base + 6, e.a = base + 7, e.h0 = base + 8, e.F = base + 9, e.Mz = base + 10;
    e.My = base + 11;
    e.title = std::move(title);
    return e;
}

// Takes the vector by value, so the entries can be moved into the list without touching the
// caller's copy.
JobList MakeList(std::vector<JobEntry> entries) {
    JobList list;
    for (JobEntry& e : entries) list.Append(std::move(e));
    return list;
}

// Copies the list into a vector, so that whole lists can be compared with the vector's ==, which
// checks length, order and every entry.
std::vector<JobEntry> Entries(const JobList& list) {
    return {list.begin(), list.end()};
}

std::string Repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

TEST(JobFileTest, WritesEachFieldAtItsOffsetLittleEndian) {
    JobEntry e;
    e.position = kPositionEdge, e.slabKind = 1, e.hasCapital = 1;
    // Values whose binary64 forms differ only in their top two bytes, except 10.7.
    e.Rsw = 2900, e.Rbt = 10.7, e.x0 = 1, e.x1 = 2, e.y0 = 0.5, e.b = 4, e.a = 8, e.h0 = 16;
    e.F = -2, e.Mz = 0.25, e.My = 32;
    e.title = "Ёж №1";
    Bytes out;
    // The job-file calls that return an optional string give std::nullopt on success and the
    // reason in words on failure.
    ASSERT_EQ(SerializeJobFile(MakeList({e}), out), std::nullopt);

    // Count 1, position 2, then slabKind 1, hasCapital 1 and two padding bytes, which the writer
    // sets to zero.
    Bytes expected = {1, 0, 0, 0, 2, 0, 0, 0, 1, 1, 0, 0};
    expected.insert(expected.end(), {0, 0, 0, 0, 0, 0xA8, 0xA6, 0x40});                 // 2900
    expected.insert(expected.end(), {0x66, 0x66, 0x66, 0x66, 0x66, 0x66, 0x25, 0x40});  // 10.7
    // The upper 16 bits of the nine remaining doubles from x0 to My: 1 is 0x3FF0, 2 is 0x4000, -2
    // is 0xC000. The six lower bytes are zero, since these are powers of two.
    for (std::uint16_t top :
         {0x3FF0, 0x4000, 0x3FE0, 0x4010, 0x4020, 0x4030, 0xC000, 0x3FD0, 0x4040}) {
        expected.insert(expected.end(), {0, 0, 0, 0, 0, 0});
        expected.insert(expected.end(), {static_cast<unsigned char>(top & 0xFF),
                                         static_cast<unsigned char>(top >> 8)});
    }
    // Windows-1251 codes, one byte per character: the ten UTF-8 bytes of this title shrink to
    // five.
    expected.insert(expected.end(), {0xA8, 0xE6, 0x20, 0xB9, 0x31});  // "Ёж №1"
    // 105 bytes are in place by now, 4 of count and 101 of record. The resize to 156 adds 51
    // zeros, which are the terminator and the unused rest of the title field.
    expected.resize(kCountBytes + kEntryBytes, 0);
    EXPECT_EQ(out, expected);
}

TEST(JobFileTest, ListSurvivesTheRoundTrip) {
    // 3 + 1 + 51 = 55 characters, the longest title that still leaves room for a terminator.
    // U+0098 is included because byte 0x98 has no character assigned in Windows-1251 and must
    // still survive both conversions.
    const std::string title55 = "Ё№€" + std::string("\xC2\x98") + Repeat("ж", 51);
    const JobList list = MakeList({
        MakeEntry(kPositionMiddle, 0, "Колонна К-1, ось 3/Б"),
        MakeEntry(kPositionEdge, 100, title55),
        MakeEntry(kPositionNone, -0.125, ""),
        MakeEntry(kPositionAsymCorner, 1e300, "Фундаментная плита «ФП-2»"),
    });
    Bytes bytes;
    ASSERT_EQ(SerializeJobFile(list, bytes), std::nullopt);
    EXPECT_EQ(bytes.size(), kCountBytes + 4 * kEntryBytes);
    JobList read;
    ASSERT_EQ(ParseJobFile(bytes, read), std::nullopt);
    EXPECT_EQ(Entries(read), Entries(list));

    Bytes empty;
    ASSERT_EQ(SerializeJobFile(JobList{}, empty), std::nullopt);
    // An empty list is still a file with a count in it, not a file of zero bytes.
    EXPECT_EQ(empty, (Bytes{0, 0, 0, 0}));
}

// A list of more records than one piece holds, and the same list laid out by FileBytes.
struct LongList {
    JobList list;
    Bytes bytes;
};

// Builds the same records twice, through JobList and through FileBytes. The base i and the number
// in the title make the records differ, so one that is lost, repeated or swapped where two pieces
// meet changes the comparison.
LongList MakeLongList(std::int32_t count) {
    LongList out;
    FileBytes file(count);
    for (std::int32_t i = 0; i < count; ++i) {
        const JobEntry e = MakeEntry(kPositionMiddle + i % 3, i, "Ж" + std::to_string(i));
        // 0xC6 is Ж in Windows-1251, the one-byte form of the UTF-8 title in `e`. Zero fill
        // matches what the writer puts into padding.
        file.Record(e, "\xC6" + std::to_string(i), 0);
        out.list.Append(JobEntry(e));
    }
    out.bytes = file.Get();
    return out;
}

TEST(JobFileTest, ListGoesOutInPiecesWithTheBytesOfOneBlock) {
    const LongList longList = MakeLongList(10001);
    // EncodeJobFile returns a plain bool, so a reason for refusing a list has to come from this
    // check, made before encoding.
    ASSERT_EQ(CheckJobFileList(longList.list), std::nullopt);
    Bytes joined;
    std::vector<std::size_t> pieces;
    EXPECT_TRUE(EncodeJobFile(longList.list, [&](const unsigned char* data, std::size_t n) {
        // The bytes are copied out during the call, so the test does not depend on how long the
        // pointer stays valid.
        joined.insert(joined.end(), data, data + n);
        pieces.push_back(n);
        return true;
    }));
    EXPECT_EQ(joined, longList.bytes);
    // Nothing near the whole list is ever held at once.
    EXPECT_GE(pieces.size(), 3u);
    // The file has 4 + 10001 × 152 = 1,520,156 bytes and two pieces of 5000 records hold
    // 1,520,000, so this bound alone already forces a third piece.
    for (std::size_t n : pieces) EXPECT_LE(n, 5000 * kEntryBytes);
    Bytes serialized;
    ASSERT_EQ(SerializeJobFile(longList.list, serialized), std::nullopt);
    EXPECT_EQ(serialized, longList.bytes);
    // A sink that fails stops the writing at once.
    int calls = 0;
    // The sink accepts the first piece and refuses the second, so a count of 2 shows that nothing
    // more was offered after the refusal.
    EXPECT_FALSE(EncodeJobFile(
        longList.list, [&calls](const unsigned char*, std::size_t) { return ++calls < 2; }));
    EXPECT_EQ(calls, 2);
}

TEST(JobFileTest, ReadsAFileWrittenByAnotherProgram) {
    JobEntry mat = MakeEntry(kPositionCorner, 10, "Узел Ё-1");
    mat.slabKind = 2;  // not 1, so a foundation mat; kept as written
    const JobEntry full = MakeEntry(kPositionMiddle, 20, Repeat("Ж", 56));
    const JobEntry untitled = MakeEntry(kPositionEdge, 30, "");
    // The non-zero fills stand for leftovers in another program's buffers. The padding must be
    // ignored and a title must end at its first zero byte, or at 56 bytes when there is none, as
    // in the second record.
    const Bytes file = FileBytes(3)
                           .Record(mat, "\xD3\xE7\xE5\xEB \xA8-1", 0xEE)
                           .Record(full, std::string(56, '\xC6'), 0xAB)
                           .Record(untitled, "", 0x7F)
                           .Tail(7, 0x55)  // beyond the last record: ignored
                           .Get();
    JobList list;
    ASSERT_EQ(ParseJobFile(file, list), std::nullopt);
    // The slabKind of 2 has to come back as 2: folding it into a yes or no would change the file
    // on the next save.
    EXPECT_EQ(Entries(list), (std::vector<JobEntry>{mat, full, untitled}));
    EXPECT_EQ(list.At(0).slabKind, 2);
}

TEST(JobFileTest, WhatTheReaderAcceptsIsWrittenBackByteForByte) {
    // Zero padding: the writer's own choice for the bytes that mean nothing.
    const Bytes file = FileBytes(2)
                           .Record(MakeEntry(kPositionMiddle, 20, ""), std::string(56, '\xC6'), 0)
                           .Record(MakeEntry(kPositionEdge, 1, ""), "\x98\xFF", 0)
                           .Get();
    JobList list;
    ASSERT_EQ(ParseJobFile(file, list), std::nullopt);
    Bytes written;
    ASSERT_EQ(SerializeJobFile(list, written), std::nullopt);
    EXPECT_EQ(written, file);
}

TEST(JobFileTest, EmptyFilesReadAsEmptyLists) {
    // A file of no bytes at all, a count of zero, and a count of zero followed by two bytes that
    // belong to no record.
    const Bytes files[] = {{}, {0, 0, 0, 0}, {0, 0, 0, 0, 9, 9}};
    for (const Bytes& file : files) {
        // The list starts with an entry, so an empty result proves that parsing replaced the
        // content and did not just leave it alone.
        JobList list = MakeList({MakeEntry(kPositionMiddle, 0, "старая")});
        EXPECT_EQ(ParseJobFile(file, list), std::nullopt) << file.size();
        EXPECT_TRUE(list.Empty()) << file.size();
    }
}

TEST(JobFileTest, RefusesBrokenFilesAndKeepsTheList) {
    const JobEntry one = MakeEntry(kPositionEdge, 5, "Колонна");
    const Bytes oneRecord = FileBytes(1).Record(one, "x", 0).Get();
    Bytes shortRecord = oneRecord;
    shortRecord.pop_back();
    // In order: three files too short for a count, two negative counts, a record one byte short, a
    // second record with 151 of its 152 bytes, and the largest count with one record behind it.
    // That last one needs 2147483647 × 152 bytes, which overflows 32-bit arithmetic and could then
    // look small enough to fit.
    const Bytes files[] = {
        {7},
        {1, 0},
        {1, 0, 0},
        FileBytes(-1).Record(one, "x", 0).Get(),
        FileBytes(std::numeric_limits<std::int32_t>::min()).Get(),
        shortRecord,
        FileBytes(2).Record(one, "x", 0).Tail(151, 0).Get(),
        FileBytes(std::numeric_limits<std::int32_t>::max()).Record(one, "x", 0).Get(),
    };
    for (const Bytes& file : files) {
        const JobList before = MakeList({MakeEntry(kPositionMiddle, 0, "старая")});
        JobList list = before;
        const auto reason = ParseJobFile(file, list);
        ASSERT_TRUE(reason.has_value()) << file.size();
        EXPECT_FALSE(reason->empty());
        EXPECT_EQ(Entries(list), Entries(before)) << file.size();
    }
}

TEST(JobFileTest, WriterRefusesTitlesAFileCannotHoldNamingTheEntry) {
    // Characters outside Windows-1251, a title one character too long, a zero byte inside the
    // title, which a reader would take for its end, and a UTF-8 lead byte with nothing after it.
    // The third needs an explicit length, since construction from a plain pointer stops at the
    // first zero.
    const std::string titles[] = {
        "日本",
        Repeat("Ж", 57),
        std::string("Колонна\0К-1", 20),
        "\xD0",
    };
    for (const std::string& title : titles) {
        // A valid entry goes first, so the message has to say number 2. This pins both the right
        // entry and counting from one.
        const JobList list = MakeList(
            {MakeEntry(kPositionMiddle, 0, Repeat("Ж", 55)), MakeEntry(kPositionEdge, 0, title)});
        // Known content in the output shows that a refusal leaves the caller's buffer as it was,
        // with no half-written list in it.
        Bytes out = {1, 2, 3};
        const auto reason = SerializeJobFile(list, out);
        ASSERT_TRUE(reason.has_value()) << title;
        EXPECT_NE(reason->find("Работа № 2"), std::string::npos) << *reason;
        EXPECT_EQ(out, (Bytes{1, 2, 3}));
    }
}

// GoogleTest builds a new fixture object for each test, so each one has its own scratch_ and
// folder_. The tests that count or list the names in the folder rely on finding only their own
// files there.
class JobFileOnDiskTest : public ::testing::Test {
protected:
    std::string PathOf(const std::string& name) const { return scratch_.File(name); }

    // Must stay above folder_, whose initialiser calls it: members are initialised in the order of
    // their declaration.
    testing::ScratchFolder scratch_{"zarkelon-jobs"};
    const std::filesystem::path folder_ = scratch_.Path();
};

TEST_F(JobFileOnDiskTest, WritesAndReadsAFile) {
    const JobList list = MakeList({MakeEntry(kPositionCorner, 1, "Угловая колонна"),
                                   MakeEntry(kPositionMiddle, 2, "Средняя")});
    const std::string path = PathOf("список.zrk");
    ASSERT_EQ(WriteJobFile(path, list), std::nullopt);
    EXPECT_EQ(std::filesystem::file_size(path), kCountBytes + 2 * kEntryBytes);
    JobList read;
    ASSERT_EQ(ReadJobFile(path, read), std::nullopt);
    EXPECT_EQ(Entries(read), Entries(list));
    // Only the file itself is left in the folder: no temporary beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_),
                            std::filesystem::directory_iterator{}),
              1);
}

TEST_F(JobFileOnDiskTest, RefusedWriteLeavesTheOldFileAlone) {
    const std::string path = PathOf("list.zrk");
    const JobList good = MakeList({MakeEntry(kPositionEdge, 3, "Первая")});
    ASSERT_EQ(WriteJobFile(path, good), std::nullopt);
    // These characters have no code in Windows-1251, so the list itself is refused, whatever the
    // state of the disk.
    const JobList bad = MakeList({MakeEntry(kPositionEdge, 3, "日本")});
    EXPECT_TRUE(WriteJobFile(path, bad).has_value());
    JobList read;
    ASSERT_EQ(ReadJobFile(path, read), std::nullopt);
    EXPECT_EQ(Entries(read), Entries(good));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 1);
}

TEST_F(JobFileOnDiskTest, ReportsFilesAndFoldersThatCannotBeUsed) {
    const JobList list = MakeList({MakeEntry(kPositionEdge, 3, "Первая")});
    EXPECT_TRUE(WriteJobFile(PathOf("нет/list.zrk"), list).has_value());
    // The writer must not create missing parent folders on its own.
    EXPECT_FALSE(std::filesystem::exists(PathOf("нет")));

    JobList kept = list;
    EXPECT_TRUE(ReadJobFile(PathOf("absent.zrk"), kept).has_value());
    EXPECT_TRUE(ReadJobFile(folder_.string(), kept).has_value());
    EXPECT_EQ(Entries(kept), Entries(list));
}

// Reads the raw bytes, bypassing ReadJobFile, so that a comparison does not depend on the code
// under test. A file that cannot be opened gives an empty result.
Bytes FileContent(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // directory_iterator gives names in no specified order, so they are sorted before being
    // compared with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(JobFileOnDiskTest, SavesIntoWhatALinkLeadsToAndKeepsTheLink) {
    const JobList old = MakeList({MakeEntry(kPositionEdge, 3, "Старая")});
    const JobList list = MakeList({MakeEntry(kPositionCorner, 1, "Через ссылку")});
    std::filesystem::create_directories(folder_ / "real");
    ASSERT_EQ(WriteJobFile(PathOf("real/list.zrk"), old), std::nullopt);
    // A relative link target is resolved from the folder of the link, not from the working
    // directory of the test.
    std::filesystem::create_symlink("real/list.zrk", PathOf("link.zrk"));
    std::filesystem::create_symlink("link.zrk", PathOf("link-to-link.zrk"));
    // Goes through two links. Replacing the path by a rename without resolving it first would turn
    // link-to-link.zrk into a regular file and leave real/list.zrk with the old content.
    ASSERT_EQ(WriteJobFile(PathOf("link-to-link.zrk"), list), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_symlink(PathOf("link.zrk")));
    EXPECT_TRUE(std::filesystem::is_symlink(PathOf("link-to-link.zrk")));
    JobList read;
    ASSERT_EQ(ReadJobFile(PathOf("real/list.zrk"), read), std::nullopt);
    EXPECT_EQ(Entries(read), Entries(list));
    EXPECT_EQ(NamesIn(folder_ / "real"), std::vector<std::string>{"list.zrk"});

    std::filesystem::create_symlink("gone.zrk", PathOf("dangling.zrk"));
    // The message names both the link the user gave and the missing file at its end, and that file
    // must not be created.
    EXPECT_EQ(WriteJobFile(PathOf("dangling.zrk"), list),
              "Не удается записать файл работ «" + PathOf("dangling.zrk") +
                  "»: символическая ссылка ведет к несуществующему файлу «" + PathOf("gone.zrk") +
                  "».");
    EXPECT_FALSE(std::filesystem::exists(PathOf("gone.zrk")));
}

TEST_F(JobFileOnDiskTest, FifoGetsTheBytesAndStaysAFifo) {
    const std::string fifo = PathOf("канал.zrk");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // With O_NONBLOCK this open succeeds although nobody writes yet. The descriptor stays open
    // during the save, so the writer finds a reader and the bytes wait in the pipe.
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const JobList list = MakeList({MakeEntry(kPositionMiddle, 5, "В канал")});
    const auto reason = WriteJobFile(fifo, list);
    // Has room for one record more than expected, so surplus output would show in the count that
    // read returns.
    Bytes got(kCountBytes + 2 * kEntryBytes);
    const ssize_t n = read(reader, got.data(), got.size());
    // Closed before the assertions, so that an early return does not leak it and the second save
    // below finds a FIFO without a reader.
    close(reader);
    ASSERT_TRUE(std::filesystem::is_fifo(fifo)) << "the FIFO was replaced by a file";
    EXPECT_EQ(reason, std::nullopt);
    ASSERT_EQ(n, static_cast<ssize_t>(kCountBytes + kEntryBytes));
    got.resize(static_cast<std::size_t>(n));
    Bytes expected;
    ASSERT_EQ(SerializeJobFile(list, expected), std::nullopt);
    EXPECT_EQ(got, expected);
    EXPECT_EQ(WriteJobFile(fifo, list),
              "Не удается записать файл работ «" + fifo + "»: из канала никто не читает.");
}

TEST_F(JobFileOnDiskTest, FailedSaveNamesTheCauseAndKeepsTheOldFile) {
    const JobList old = MakeList({MakeEntry(kPositionEdge, 3, "Старая")});
    const JobList list = MakeList(std::vector<JobEntry>(100, MakeEntry(kPositionMiddle, 1, "Н")));
    const std::string path = PathOf("list.zrk");
    ASSERT_EQ(WriteJobFile(path, old), std::nullopt);
    const Bytes oldBytes = FileContent(path);
    // Compares the whole message, so the path, the cause and the punctuation all have to match.
    const auto failing = [&](const std::string& target, const std::string& cause) {
        return WriteJobFile(target, list) ==
               "Не удается записать файл работ «" + target + "»: " + cause + ".";
    };
    // On Linux each write to /dev/full fails with "no space left", which gives a full disk without
    // filling one.
    EXPECT_TRUE(failing("/dev/full", "на диске нет места"));
    // One byte more than the 255 that common Linux file systems allow for a name.
    EXPECT_TRUE(failing(PathOf(std::string(256, 'n')), "слишком длинное имя файла"));
    EXPECT_TRUE(failing(folder_.string(), "это папка"));
    // The list needs 15,204 bytes; the limit is the child's, which ignores SIGXFSZ as the
    // program does, or else it would be killed.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        IgnoreFileSizeSignal();
        // 4096 bytes is less than the list needs but more than nothing, so the save fails after it
        // has begun to write.
        const rlimit limit{4096, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
        // _exit skips the destructors and the flushing of stdio buffers that the child inherited
        // from the test program. The exit code carries the result, as a failed expectation in the
        // child would not reach the parent.
        _exit(failing(path, "превышен допустимый размер файла") ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Checked first, because WEXITSTATUS means something only for a child that exited by itself.
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(FileContent(path), oldBytes);
    EXPECT_EQ(NamesIn(folder_), std::vector<std::string>{"list.zrk"});
}

TEST_F(JobFileOnDiskTest, NameOfMaximalLengthIsSaved) {
    // A temporary named after the file ("….XXXXXX") would pass the limit of 255 bytes.
    const std::string name = std::string(246, 'n') + ".zrk";
    const JobList list = MakeList({MakeEntry(kPositionMiddle, 5, "Длинное имя")});
    ASSERT_EQ(WriteJobFile(PathOf(name), list), std::nullopt);
    // The second save covers replacing an existing file, while the first one created it.
    ASSERT_EQ(WriteJobFile(PathOf(name), list), std::nullopt);
    JobList read;
    ASSERT_EQ(ReadJobFile(PathOf(name), read), std::nullopt);
    EXPECT_EQ(Entries(read), Entries(list));
    EXPECT_EQ(NamesIn(folder_), std::vector<std::string>{name});
}

TEST_F(JobFileOnDiskTest, ReadOnlyFileOrFolderRefusesTheSave) {
    const testing::AsOrdinaryUser user(folder_);  // root may write any file and folder
    if (!user.Holds()) GTEST_SKIP() << "cannot act as an ordinary user";
    const JobList old = MakeList({MakeEntry(kPositionEdge, 3, "Старая")});
    const JobList list = MakeList({MakeEntry(kPositionMiddle, 1, "Новая")});
    const std::string path = PathOf("list.zrk");
    ASSERT_EQ(WriteJobFile(path, old), std::nullopt);
    const Bytes oldBytes = FileContent(path);
    using std::filesystem::perms;
    // Replacing a file by a rename needs write permission on the folder only, so a read-only file
    // would be overwritten unless the writer checks the file itself.
    std::filesystem::permissions(path, perms::owner_read);
    EXPECT_EQ(WriteJobFile(path, list),
              "Не удается записать файл работ «" + path + "»: доступ запрещен.");
    std::filesystem::permissions(path, perms::owner_read | perms::owner_write);
    // The file is writable again and the folder is not, so the refusal now comes from creating the
    // temporary, and the message has to name the folder.
    std::filesystem::permissions(folder_, perms::owner_write,
                                 std::filesystem::perm_options::remove);
    EXPECT_EQ(WriteJobFile(path, list), "Не удается записать файл работ «" + path + "»: в папке «" +
                                            folder_.string() +
                                            "» нельзя создать временный файл: доступ запрещен.");
    // The permission is given back before the final checks, so that the folder's content can be
    // removed again.
    std::filesystem::permissions(folder_, perms::owner_write, std::filesystem::perm_options::add);
    EXPECT_EQ(FileContent(path), oldBytes);
    EXPECT_EQ(NamesIn(folder_), std::vector<std::string>{"list.zrk"});
}

TEST_F(JobFileOnDiskTest, SaveKilledHalfWayLeavesNoTemporary) {
    const std::string path = PathOf("list.zrk");
    const JobList old = MakeList({MakeEntry(kPositionEdge, 3, "Старая")});
    ASSERT_EQ(WriteJobFile(path, old), std::nullopt);
    const Bytes oldBytes = FileContent(path);
    // Built once, before any fork: the child saves the list, and the parent compares the file with
    // the bytes that FileBytes laid out.
    const LongList big = MakeLongList(400000);  // 61 MB
    // Killed at moments spread over the save: the serialising, the writing and the flush.
    for (const int afterMs : {20, 60, 120, 200}) {
        // The child sends one byte through this pipe when it is about to save, so the delay is
        // counted from there and not from the fork.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            [[maybe_unused]] const auto sent = write(ready[1], "s", 1);
            WriteJobFile(path, big.list);
            pause();  // a save that ended before the kill waits for it all the same
            _exit(0);
        }
        // With the parent's write end closed, the read below returns 0 if the child dies early,
        // where it would otherwise wait forever.
        close(ready[1]);
        char sign = 0;
        EXPECT_EQ(read(ready[0], &sign, 1), 1);
        close(ready[0]);
        std::this_thread::sleep_for(std::chrono::milliseconds(afterMs));
        // SIGKILL cannot be caught, so no cleanup code runs in the child. An unfinished save must
        // leave no name in the folder even without such help.
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // The old file, or the whole new one, and nothing beside it.
        const Bytes now = FileContent(path);
        EXPECT_TRUE(now == oldBytes || now == big.bytes) << "after " << afterMs << " ms";
        EXPECT_EQ(NamesIn(folder_), std::vector<std::string>{"list.zrk"})
            << "after " << afterMs << " ms";
        // A save that finished before the kill leaves the big file in place, so the old one is put
        // back for the next round.
        ASSERT_EQ(WriteJobFile(path, old), std::nullopt);
    }
}

// Names the file and says why, and keeps the list the caller had.
void ExpectRefusedKeepingTheList(const std::string& path, const std::string& why) {
    const JobList before = MakeList({MakeEntry(kPositionMiddle, 0, "старая")});
    JobList list = before;
    const auto reason = ReadJobFile(path, list);
    ASSERT_TRUE(reason.has_value()) << path;
    EXPECT_NE(reason->find("«" + path + "»"), std::string::npos) << *reason;
    EXPECT_NE(reason->find(why), std::string::npos) << *reason;
    EXPECT_EQ(Entries(list), Entries(before));
}

TEST_F(JobFileOnDiskTest, OnlyRegularFilesAreReadAndNothingBlocks) {
    const std::string fifo = PathOf("канал.zrk");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // A reader that opened the FIFO for reading would wait for a writer forever.
    auto refused = std::async(std::launch::async, [&] {
        ExpectRefusedKeepingTheList(fifo, "не является обычным файлом");
    });
    if (refused.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
        ADD_FAILURE() << "reading a FIFO blocks";
        // Opening the write end lets a pending open for reading return. Without it the get below
        // would wait forever.
        close(open(fifo.c_str(), O_WRONLY | O_NONBLOCK));  // lets the blocked open go on
    }
    refused.get();
    // A folder, and a device that never ends: reading /dev/zero to its end would not finish.
    for (const std::string& other : {folder_.string(), std::string("/dev/zero")}) {
        ExpectRefusedKeepingTheList(other, "не является обычным файлом");
    }
    ExpectRefusedKeepingTheList(PathOf("нет.zrk"), "не существует");
}

TEST_F(JobFileOnDiskTest, ProgressFollowsThePiecesAndAStopKeepsTheList) {
    // Three pieces of 4096 records and a last one of 100.
    JobList big;
    // 3 × 4096 + 100 = 12,388 records make a file of 4 + 12,388 × 152 = 1,882,980 bytes.
    for (int i = 0; i < 3 * 4096 + 100; ++i)
        big.Append(MakeEntry(1 + i % 4, i, "Б-" + std::to_string(i)));
    const std::string path = PathOf("big.zrk");
    ASSERT_EQ(WriteJobFile(path, big), std::nullopt);
    const std::uintmax_t size = std::filesystem::file_size(path);
    std::vector<std::uintmax_t> seen;
    JobList read;
    ASSERT_EQ(ReadJobFile(path, read,
                          [&](std::uintmax_t done, std::uintmax_t total) {
                              // The total is the size of the whole file with its count, and it
                              // stays the same from call to call.
                              EXPECT_EQ(total, size);
                              seen.push_back(done);
                              return true;
                          }),
              std::nullopt);
    EXPECT_EQ(Entries(read), Entries(big));
    const std::uintmax_t piece = 4096 * kEntryBytes;
    // The first report comes after the count alone. The others follow each piece: 4, 622,596,
    // 1,245,188, 1,867,780 and 1,882,980.
    EXPECT_EQ(seen,
              (std::vector<std::uintmax_t>{4, 4 + piece, 4 + 2 * piece, 4 + 3 * piece, size}));

    // A stop at any call, the last one too, leaves the list as it was.
    for (std::size_t stopAt = 1; stopAt <= seen.size(); ++stopAt) {
        SCOPED_TRACE(stopAt);
        const JobList before = MakeList({MakeEntry(kPositionMiddle, 0, "старая")});
        JobList list = before;
        std::size_t calls = 0;
        EXPECT_EQ(ReadJobFile(path, list,
                              [&](std::uintmax_t, std::uintmax_t) { return ++calls < stopAt; }),
                  "Чтение файла работ «" + path + "» прервано.");
        EXPECT_EQ(calls, stopAt);
        EXPECT_EQ(Entries(list), Entries(before));
    }
}

TEST_F(JobFileOnDiskTest, TellsAFileThatIsNoJobFileAsSuch) {
    const std::string path = PathOf("notes.txt");
    std::ofstream(path) << "hello, world\n";
    // The first four characters, "hell", read as a little-endian number give 0x6c6c6568, or
    // 1,819,043,176. After them 9 of the 13 bytes are left, less than one record, hence room for
    // 0.
    ExpectRefusedKeepingTheList(path, "не является файлом работ: в нем записано число работ " +
                                          std::to_string(0x6c6c6568) +
                                          ", а места хватает только на 0");
}

// A file of `count` zero records that takes no room on the disk.
std::string SparseJobFile(const std::string& path, std::int32_t count) {
    const Bytes header = FileBytes(count).Get();
    // The temporary stream is closed at the end of this statement, so the four bytes are in the
    // file before it is resized.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(header.data()), 4);
    // Extending the file adds bytes that read as zero. The size agrees with the count, so the
    // reader cannot refuse the file as too short and has to deal with the number of records.
    std::filesystem::resize_file(path, kCountBytes + kEntryBytes * std::uintmax_t(count));
    return path;
}

TEST_F(JobFileOnDiskTest, ListLargerThanMemoryIsRefusedBeforeItIsRead) {
    const std::string path =
        SparseJobFile(PathOf("huge.zrk"), std::numeric_limits<std::int32_t>::max());
    ExpectRefusedKeepingTheList(path, "недостаточно памяти для 2147483647 работ");
    // Read entry by entry, the same file holds no danger: the first entries come at once.
    std::size_t seen = 0;
    // The callback ends the visit by returning false, and that counts as success: the result is
    // std::nullopt and not a reason.
    EXPECT_EQ(VisitJobFile(path, {},
                           [&seen](JobEntry&& entry, std::size_t number) {
                               // A record of zero bytes equals a default JobEntry, so the defaults
                               // of its fields are zeros and an empty title.
                               EXPECT_EQ(entry, JobEntry{});
                               seen = number;
                               return number < 10000;
                           }),
              std::nullopt);
    EXPECT_EQ(seen, 10000u);
}

// AddressSanitizer reserves terabytes of address space, so no address-space limit works there.
#if defined(__SANITIZE_ADDRESS__)
#define ZARKELON_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The test of the feature is nested because a preprocessor without __has_feature could not parse
// the call, even behind a defined() in the same condition.
#define ZARKELON_ASAN 1
#endif
#endif
#ifndef ZARKELON_ASAN
TEST_F(JobFileOnDiskTest, ListLargerThanAnAddressSpaceLimitIsRefused) {
    // 14 million entries (2 GB on the disk, none of it used) under a 1.5 GB limit; the limit
    // is set in a child process, so that the test program keeps its own.
    const std::string path = SparseJobFile(PathOf("big.zrk"), 14'000'000);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // 1500 × 2^20 is 1,572,864,000 bytes, while the records alone take 14,000,000 × 152 =
        // 2,128,000,000. The refusal thus does not depend on how much memory the machine has.
        const rlimit limit{1500ull << 20, 1500ull << 20};
        setrlimit(RLIMIT_AS, &limit);
        JobList list = MakeList({MakeEntry(kPositionMiddle, 0, "старая")});
        const auto reason = ReadJobFile(path, list);
        const bool told =
            reason && reason->find("недостаточно памяти для 14000000 работ") != std::string::npos;
        // Exit code 0 needs both the right message and the list still holding its single old
        // entry. An exception that escaped, or a crash, would show as a signal in the parent.
        _exit(told && list.Size() == 1 ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
#endif

}  // namespace
}  // namespace zarkelon
