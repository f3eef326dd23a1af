// The whole-file writer: links, devices and FIFOs, refusals with their causes, and temporaries
// that neither a failure nor a killed program leaves behind.
#include "platform/file_write.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "ordinary_user.h"
#include "platform/file_size_signal.h"
#include "scratch_folder.h"

namespace zarkelon {
namespace {

namespace fs = std::filesystem;

std::span<const unsigned char> AsBytes(const std::string& text) {
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

std::string Content(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Runs `body` in a child process and tells whether it returned true there; a child killed by
// a signal counts as false, so a SIGXFSZ that was not ignored shows as a failure.
bool InChild(const std::function<bool()>& body) {
    const pid_t child = fork();
    if (child == 0) _exit(body() ? 0 : 1);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Sets the file-size limit of the calling process (a child's), ignoring its signal as the
// program does.
void LimitFileSize(rlim_t bytes) {
    IgnoreFileSizeSignal();
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

void SetAge(const std::string& path, std::chrono::seconds age) {
    const timespec times[2] = {{time(nullptr) - age.count(), 0}, {time(nullptr) - age.count(), 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

class FileWriteTest : public ::testing::Test {
protected:
    // A test may take the folder's permissions away; the folder is removed with them back.
    void TearDown() override {
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
    }
    std::string PathOf(const std::string& name) const { return scratch_.File(name); }
    // Every name in the folder, hidden ones too.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }
    std::optional<std::string> Write(const std::string& path, const std::string& text) {
        return WriteWholeFile(path, AsBytes(text));
    }

    testing::ScratchFolder scratch_{"zarkelon-write"};
    const fs::path folder_ = scratch_.Path();
};

TEST_F(FileWriteTest, LinksAreFollowedAndStayLinks) {
    fs::create_directories(folder_ / "real");
    std::ofstream(PathOf("real/list.zrk")) << "old";
    struct Case {
        std::string link;
        std::string leadsTo;  // as written in the link
    } cases[] = {
        {"absolute.zrk", PathOf("real/list.zrk")},
        {"relative.zrk", "real/list.zrk"},
        {"chain.zrk", "relative.zrk"},  // to a link, relative to the link's own folder
        {"real/again.zrk", "../chain.zrk"},
    };
    for (const Case& c : cases) {
        fs::create_symlink(c.leadsTo, PathOf(c.link));
    }
    for (const Case& c : cases) {
        const std::string text = "saved through " + c.link;
        ASSERT_EQ(Write(PathOf(c.link), text), std::nullopt) << c.link;
        EXPECT_EQ(Content(PathOf("real/list.zrk")), text) << c.link;
        ASSERT_TRUE(fs::is_symlink(PathOf(c.link))) << c.link;
        EXPECT_EQ(fs::read_symlink(PathOf(c.link)), c.leadsTo);
    }
    EXPECT_EQ(Names(),
              (std::set<std::string>{"real", "absolute.zrk", "relative.zrk", "chain.zrk"}));
}

TEST_F(FileWriteTest, LinksToNothingOrInALoopAreRefused) {
    fs::create_symlink("gone/list.zrk", PathOf("dangling.zrk"));
    fs::create_symlink("dangling.zrk", PathOf("to-dangling.zrk"));
    fs::create_symlink("loop-b", PathOf("loop-a"));
    fs::create_symlink("loop-a", PathOf("loop-b"));
    for (const std::string name : {"dangling.zrk", "to-dangling.zrk"}) {
        const auto reason = Write(PathOf(name), "new");
        ASSERT_TRUE(reason.has_value()) << name;
        EXPECT_EQ(*reason, "символическая ссылка ведет к несуществующему файлу «" +
                               folder_.string() + "/gone/list.zrk»");
    }
    EXPECT_EQ(Write(PathOf("loop-a"), "new"), "слишком много символических ссылок");
    EXPECT_EQ(Names(),
              (std::set<std::string>{"dangling.zrk", "to-dangling.zrk", "loop-a", "loop-b"}));
}

TEST_F(FileWriteTest, FoldersAreRefusedAndKept) {
    fs::create_directories(folder_ / "sub");
    fs::create_symlink("sub", PathOf("to-sub"));
    EXPECT_EQ(Write(PathOf("sub"), "new"), "это папка");
    EXPECT_EQ(Write(PathOf("to-sub"), "new"), "это папка");
    EXPECT_TRUE(fs::is_directory(PathOf("sub")));
    EXPECT_TRUE(fs::is_empty(PathOf("sub")));
    EXPECT_EQ(Names(), (std::set<std::string>{"sub", "to-sub"}));
}

TEST_F(FileWriteTest, FileTheUserMayNotWriteIsRefusedAsWritingIntoIt) {
    const testing::AsOrdinaryUser user(folder_);  // root may write any file
    if (!user.Holds()) GTEST_SKIP() << "cannot act as an ordinary user";
    const std::string path = PathOf("locked.zrk");
    std::ofstream(path) << "old";
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(Write(path, "new"), "доступ запрещен");
    EXPECT_EQ(Content(path), "old");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(Names(), std::set<std::string>{"locked.zrk"});
}

TEST_F(FileWriteTest, DevicesAreWrittenIntoAndNeverReplaced) {
    EXPECT_EQ(Write("/dev/null", "anything"), std::nullopt);
    EXPECT_EQ(Write("/dev/full", "anything"), "на диске нет места");
    for (const char* device : {"/dev/null", "/dev/full"}) {
        EXPECT_TRUE(fs::is_character_file(device)) << device;
    }
    // Through a link, too; an empty content is a write as well.
    fs::create_symlink("/dev/null", PathOf("null"));
    EXPECT_EQ(Write(PathOf("null"), ""), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(PathOf("null")));
}

TEST_F(FileWriteTest, FifoIsWrittenIntoWithoutBlocking) {
    const std::string fifo = PathOf("канал");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Nobody reads: a blocking open would wait for a reader forever.
    auto unread = std::async(std::launch::async, [&] { return Write(fifo, "list"); });
    if (unread.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
        ADD_FAILURE() << "writing a FIFO nobody reads blocks";
        close(open(fifo.c_str(), O_RDONLY | O_NONBLOCK));  // lets the blocked open go on
    }
    EXPECT_EQ(unread.get(), "из канала никто не читает");

    const UniqueFd reader(open(fifo.c_str(), O_RDONLY | O_NONBLOCK));
    ASSERT_TRUE(reader);
    ASSERT_EQ(Write(fifo, "the list"), std::nullopt);
    char got[16] = {};
    EXPECT_EQ(read(reader.Get(), got, sizeof got), 8);
    EXPECT_EQ(std::string(got), "the list");
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(Names(), std::set<std::string>{"канал"});
}

TEST_F(FileWriteTest, FifoWhoseReaderGoesAwayFailsTheWriteNotTheProgram) {
    const std::string fifo = PathOf("канал");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    UniqueFd reader(open(fifo.c_str(), O_RDONLY | O_NONBLOCK));
    ASSERT_TRUE(reader);
    // Without the writer holding SIGPIPE back, this test program would end here.
    const auto reason = WriteWholeFile(fifo, [&reader](const FilePieceWriter& write) {
        reader.Reset();
        return write("list", 4);
    });
    EXPECT_EQ(reason, "из канала перестали читать");
    sigset_t pending;
    sigpending(&pending);
    EXPECT_EQ(sigismember(&pending, SIGPIPE), 0) << "the write's SIGPIPE is still pending";
}

// Both temporaries: the anonymous one, and the named one of file systems that have none.
class TemporaryTest : public FileWriteTest, public ::testing::WithParamInterface<TemporaryKind> {
protected:
    std::optional<std::string> WriteText(const std::string& path, const std::string& text) {
        return WriteWholeFile(
            path, [&text](const FilePieceWriter& write) { return write(text.data(), text.size()); },
            GetParam());
    }
};

INSTANTIATE_TEST_SUITE_P(Kinds, TemporaryTest,
                         ::testing::Values(TemporaryKind::kAnonymousFirst, TemporaryKind::kNamed),
                         [](const auto& info) {
                             return info.param == TemporaryKind::kNamed ? "Named" : "Anonymous";
                         });

TEST_P(TemporaryTest, ReplacesTheFileKeepingItsPermissions) {
    const std::string path = PathOf("list.zrk");
    ASSERT_EQ(WriteText(path, "first"), std::nullopt);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_EQ(WriteText(path, "second, longer"), std::nullopt);
    EXPECT_EQ(Content(path), "second, longer");
    EXPECT_EQ(fs::status(path).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Names(), std::set<std::string>{"list.zrk"});
}

TEST_P(TemporaryTest, FailuresKeepTheOldFileAndLeaveNoTemporary) {
    const std::string path = PathOf("list.zrk");
    ASSERT_EQ(WriteText(path, "old"), std::nullopt);
    const auto givenUp = WriteWholeFile(
        path, [](const FilePieceWriter& write) { return write("new", 3) && false; }, GetParam());
    EXPECT_EQ(givenUp, std::string(kWriteAbandoned));
    // A write past the file-size limit fails like one on a full disk; the limit is the child's.
    EXPECT_TRUE(InChild([&] {
        LimitFileSize(4096);
        const std::string big(10000, 'x');
        return WriteText(path, big) == "превышен допустимый размер файла";
    }));
    EXPECT_EQ(Content(path), "old");
    EXPECT_EQ(Names(), std::set<std::string>{"list.zrk"});
}

// Starts a child that writes `path` through the writer and is killed with SIGKILL when 8 MB
// of the new content are written, in the middle of the save.
void KillSaveHalfWay(const std::string& path, TemporaryKind kind) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        WriteWholeFile(
            path,
            [&](const FilePieceWriter& write) {
                const std::vector<char> piece(1 << 20, 'n');
                for (int i = 0; i < 8; ++i) write(piece.data(), piece.size());
                [[maybe_unused]] const auto sent = ::write(ready[1], "w", 1);
                pause();
                return true;
            },
            kind);
        _exit(0);
    }
    close(ready[1]);
    char sign = 0;
    EXPECT_EQ(read(ready[0], &sign, 1), 1);
    close(ready[0]);
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

TEST_P(TemporaryTest, KilledSaveLeavesNoTemporaryBeyondTheNextSave) {
    const std::string path = PathOf("list.zrk");
    ASSERT_EQ(WriteText(path, "old"), std::nullopt);
    KillSaveHalfWay(path, GetParam());
    EXPECT_EQ(Content(path), "old");
    std::set<std::string> names = Names();
    if (GetParam() == TemporaryKind::kAnonymousFirst) {
        EXPECT_EQ(names, std::set<std::string>{"list.zrk"}) << "an anonymous temporary stays";
        return;
    }
    // The named temporary stays, and is young: as far as the next save can tell, it may be
    // another program's save still running, and is kept until it is old.
    ASSERT_EQ(names.size(), 2u);
    names.erase("list.zrk");
    const std::string leftover = *names.begin();
    EXPECT_TRUE(IsTemporaryName(leftover)) << leftover;
    EXPECT_EQ(fs::file_size(PathOf(leftover)), 8u << 20);
    ASSERT_EQ(WriteText(path, "new"), std::nullopt);
    EXPECT_EQ(Names(), (std::set<std::string>{"list.zrk", leftover}));
    SetAge(PathOf(leftover), std::chrono::seconds(kLeftoverSeconds + 1));
    ASSERT_EQ(WriteText(path, "newer"), std::nullopt);
    EXPECT_EQ(Names(), std::set<std::string>{"list.zrk"});
    EXPECT_EQ(Content(path), "newer");
}

TEST_F(FileWriteTest, SaveRemovesOnlyOldLeftoversOfItsOwnName) {
    struct Planted {
        std::string name;
        std::chrono::seconds age;
        bool removed;
    } planted[] = {
        {".zarkelon-save-AbC123", std::chrono::hours(30 * 24), true},
        {".zarkelon-save-old999", std::chrono::seconds(kLeftoverSeconds + 5), true},
        {".zarkelon-save-young1", std::chrono::seconds(kLeftoverSeconds - 60), false},
        {".zarkelon-save-AbC1234", std::chrono::hours(1), false},  // not its name
        {".zarkelon-save-AbC-12", std::chrono::hours(1), false},
        {"list.zrk.AbC123", std::chrono::hours(1), false},
        {"zarkelon-save-AbC123", std::chrono::hours(1), false},
    };
    for (const Planted& p : planted) {
        std::ofstream(PathOf(p.name)) << "left";
        SetAge(PathOf(p.name), p.age);
    }
    // A link or a folder of that name is no temporary of ours.
    fs::create_symlink("list.zrk", PathOf(".zarkelon-save-Link01"));
    SetAge(PathOf(".zarkelon-save-Link01"), std::chrono::hours(1));
    fs::create_directories(PathOf(".zarkelon-save-Fold01"));
    SetAge(PathOf(".zarkelon-save-Fold01"), std::chrono::hours(1));

    ASSERT_EQ(Write(PathOf("list.zrk"), "new"), std::nullopt);
    std::set<std::string> expected = {"list.zrk", ".zarkelon-save-Link01", ".zarkelon-save-Fold01"};
    for (const Planted& p : planted) {
        if (!p.removed) expected.insert(p.name);
    }
    EXPECT_EQ(Names(), expected);
}

TEST_F(FileWriteTest, FailuresTellTheirCause) {
    const std::string longName(256, 'n');
    struct Case {
        std::string path;
        std::string reason;
    } cases[] = {
        {PathOf("нет/list.zrk"), "файл или папка не существует"},
        {PathOf(longName), "слишком длинное имя файла"},
        {"/dev/full", "на диске нет места"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Write(c.path, "new"), c.reason) << c.path;
    }
    std::ofstream(PathOf("plain")) << "old";
    EXPECT_EQ(Write(PathOf("plain/list.zrk"), "new"), "часть пути не является папкой");
    EXPECT_EQ(Names(), std::set<std::string>{"plain"});
}

TEST_F(FileWriteTest, NameNearTheLimitStillGetsItsTemporary) {
    // A temporary named after the file would pass the limit of 255 bytes.
    const std::string name = std::string(246, 'n') + ".zrk";
    ASSERT_EQ(Write(PathOf(name), "old"), std::nullopt);
    ASSERT_EQ(Write(PathOf(name), "new"), std::nullopt);
    EXPECT_EQ(Content(PathOf(name)), "new");
    EXPECT_EQ(Names(), std::set<std::string>{name});
}

TEST_F(FileWriteTest, FolderThatTakesNoNewFileIsNamed) {
    const testing::AsOrdinaryUser user(folder_);  // root may write into any folder
    if (!user.Holds()) GTEST_SKIP() << "cannot act as an ordinary user";
    const std::string path = PathOf("list.zrk");
    std::ofstream(path) << "old";
    fs::permissions(folder_, fs::perms::owner_write, fs::perm_options::remove);
    for (const TemporaryKind kind : {TemporaryKind::kAnonymousFirst, TemporaryKind::kNamed}) {
        const auto reason = WriteWholeFile(
            path, [](const FilePieceWriter& write) { return write("new", 3); }, kind);
        EXPECT_EQ(reason, "в папке «" + folder_.string() +
                              "» нельзя создать временный файл: доступ запрещен");
    }
    fs::permissions(folder_, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(Content(path), "old");
    EXPECT_EQ(Names(), std::set<std::string>{"list.zrk"});
}

}  // namespace
}  // namespace zarkelon
