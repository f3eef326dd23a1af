// What guards an open file: its lock (taken by one process only, left locks of gone processes
// taken over, a folder where none can be written told), its stamp (a change of the bytes seen
// whatever the times say), and the user's state folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ordinary_user.h"
#include "platform/file_lock.h"
#include "platform/file_stamp.h"
#include "platform/process_identity.h"
#include "platform/state_folder.h"
#include "scratch_folder.h"

namespace zarkelon {
namespace {

namespace fs = std::filesystem;

std::string Content(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A process that has ended, waited for.
long GonePid() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

void SetAge(const std::string& path, int seconds) {
    const timespec times[2] = {{::time(nullptr) - seconds, 0}, {::time(nullptr) - seconds, 0}};
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

TEST(FileLockTest, OneHolderAtATimeAndTheLockNamesIt) {
    const testing::ScratchFolder folder("lock");
    const std::string file = folder.File("floor.zrk");
    Write(file, "list");
    FileLock::Attempt first = FileLock::Take(file);
    ASSERT_EQ(first.outcome, FileLock::Outcome::kHeld);
    ASSERT_TRUE(first.lock);
    EXPECT_EQ(first.lock->Path(), folder.File(".~lock.floor.zrk#"));
    const LockOwner owner = ParseLockText(Content(first.lock->Path()));
    ASSERT_TRUE(owner.known);
    EXPECT_EQ(owner.process, ThisProcess());
    EXPECT_LE(std::abs(owner.since - ::time(nullptr)), 5);

    // Another window of this process, and another name of the file (a link), meet the lock.
    fs::create_symlink(file, folder.File("link.zrk"));
    for (const std::string& name : {file, folder.File("link.zrk")}) {
        const FileLock::Attempt second = FileLock::Take(name);
        EXPECT_EQ(second.outcome, FileLock::Outcome::kBusy) << name;
        EXPECT_EQ(second.owner.process.pid, ThisProcess().pid);
    }
    first.lock->Release();
    EXPECT_FALSE(fs::exists(folder.File(".~lock.floor.zrk#")));
    {
        FileLock::Attempt again = FileLock::Take(folder.File("link.zrk"));
        EXPECT_EQ(again.outcome, FileLock::Outcome::kHeld);
        // Taken over by a window that opens the file all the same, the lock stays when the
        // first one lets the file go, and goes with the second.
        FileLock::Attempt anyway = FileLock::Take(file, true);
        ASSERT_EQ(anyway.outcome, FileLock::Outcome::kHeld);
        const std::string theirs = Content(anyway.lock->Path());
        again.lock->Release();
        EXPECT_EQ(Content(folder.File(".~lock.floor.zrk#")), theirs);
        EXPECT_EQ(FileLock::Take(file).outcome, FileLock::Outcome::kBusy);
    }
    EXPECT_FALSE(fs::exists(folder.File(".~lock.floor.zrk#")));
}

// Processes taking one free lock at once: exactly one gets it.
TEST(FileLockTest, OfProcessesTakingItAtOnceOneHoldsIt) {
    const testing::ScratchFolder folder("lock");
    const std::string file = folder.File("floor.zrk");
    Write(file, "list");
    constexpr int kProcesses = 8;
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    pid_t children[kProcesses];
    for (pid_t& child : children) {
        child = ::fork();
        if (child == 0) {
            ::close(go[1]);
            char byte;
            [[maybe_unused]] const ssize_t got = ::read(go[0], &byte, 1);  // all start together
            FileLock::Attempt attempt = FileLock::Take(file);
            const bool held = attempt.outcome == FileLock::Outcome::kHeld;
            // Held until the others have tried: the parent reads the results first.
            ::sleep(1);
            ::_exit(held ? 0 : attempt.outcome == FileLock::Outcome::kBusy ? 1 : 2);
        }
    }
    ::close(go[0]);
    ::close(go[1]);
    int held = 0, busy = 0;
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        held += WEXITSTATUS(status) == 0;
        busy += WEXITSTATUS(status) == 1;
    }
    EXPECT_EQ(held, 1);
    EXPECT_EQ(busy, kProcesses - 1);
}

// A lock is left behind when the process it names is gone from this host, when its number was
// taken by a later process, when the host was started again since, or when it is no lock of
// this program's and has stood for a while; such a lock is taken over. A lock of a process that
// runs, of another host (which cannot be looked into), or an unreadable one just written, is
// busy.
TEST(FileLockTest, LeftLocksAreTakenOverAndLiveOnesAreBusy) {
    const ProcessIdentity& self = ThisProcess();
    const auto text = [](ProcessIdentity who) { return LockText(who, 1700000000); };
    ProcessIdentity gone = self;
    gone.pid = GonePid();
    ProcessIdentity reused = self;  // this process's number, started at another time
    reused.pid = static_cast<long>(::getppid());
    reused.startTicks = 1;
    ProcessIdentity rebooted = self;
    rebooted.pid = static_cast<long>(::getppid());
    rebooted.startTicks = 0;
    rebooted.bootId = "00000000-0000-0000-0000-000000000000";
    ProcessIdentity parent = self;
    parent.pid = static_cast<long>(::getppid());
    parent.startTicks = 0;
    // The first process of the system runs as another user (root): signalled or not, it runs.
    ProcessIdentity otherUser = self;
    otherUser.user = "root";
    otherUser.pid = 1;
    otherUser.startTicks = 0;
    ProcessIdentity elsewhere = gone;
    elsewhere.host = self.host + "-other";
    const struct {
        const char* what;
        std::string lock;
        int age;
        FileLock::Outcome outcome;
    } cases[] = {
        {"gone", text(gone), 0, FileLock::Outcome::kHeld},
        {"number taken by a later process", text(reused), 0, FileLock::Outcome::kHeld},
        {"host started again", text(rebooted), 0, FileLock::Outcome::kHeld},
        {"no lock, old", "garbage", 60, FileLock::Outcome::kHeld},
        {"running", text(parent), 0, FileLock::Outcome::kBusy},
        {"another user's, running", text(otherUser), 0, FileLock::Outcome::kBusy},
        {"another host", text(elsewhere), 0, FileLock::Outcome::kBusy},
        {"no lock, just written", "", 0, FileLock::Outcome::kBusy},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const testing::ScratchFolder folder("lock");
        const std::string file = folder.File("floor.zrk");
        const std::string lockPath = folder.File(".~lock.floor.zrk#");
        Write(file, "list");
        Write(lockPath, c.lock);
        if (c.age) SetAge(lockPath, c.age);
        FileLock::Attempt attempt = FileLock::Take(file);
        EXPECT_EQ(attempt.outcome, c.outcome);
        if (c.outcome == FileLock::Outcome::kHeld) {
            EXPECT_EQ(ParseLockText(Content(lockPath)).process, self);
        } else {
            EXPECT_EQ(Content(lockPath), c.lock);
            EXPECT_EQ(attempt.owner.known, !c.lock.empty());
        }
    }
}

// A lock another process has put in the place of this one (believing it gone) is not removed
// with this one.
TEST(FileLockTest, ReleaseLeavesALockThatIsNotItsOwn) {
    const testing::ScratchFolder folder("lock");
    const std::string file = folder.File("floor.zrk");
    Write(file, "list");
    FileLock::Attempt attempt = FileLock::Take(file);
    ASSERT_TRUE(attempt.lock);
    ProcessIdentity other = ThisProcess();
    other.pid = static_cast<long>(::getppid());
    const std::string theirs = LockText(other, 1700000000);
    Write(attempt.lock->Path(), theirs);
    attempt.lock.reset();
    EXPECT_EQ(Content(folder.File(".~lock.floor.zrk#")), theirs);
}

// Where no lock can be written the file is told to be without one, and why; a name too long to
// put in a lock's name keeps its start and a checksum.
TEST(FileLockTest, AFolderWithoutRoomForALockAndALongName) {
    const testing::ScratchFolder folder("lock");
    const std::string locked = folder.File("locked");
    fs::create_directory(locked);
    Write(locked + "/floor.zrk", "list");
    ::chmod(locked.c_str(), 0555);
    {
        const testing::AsOrdinaryUser user(folder.Path());
        if (!user.Holds()) GTEST_SKIP() << "root could not act as an ordinary user";
        const FileLock::Attempt attempt = FileLock::Take(locked + "/floor.zrk");
        EXPECT_EQ(attempt.outcome, FileLock::Outcome::kUnavailable);
        EXPECT_EQ(attempt.reason, "доступ запрещен");
    }
    ::chmod(locked.c_str(), 0755);

    const std::string name = std::string(NAME_MAX - 4, 'a') + ".zrk";
    Write(folder.File(name), "list");
    FileLock::Attempt attempt = FileLock::Take(folder.File(name));
    ASSERT_EQ(attempt.outcome, FileLock::Outcome::kHeld) << attempt.reason;
    const std::string lockName = fs::path(attempt.lock->Path()).filename().string();
    EXPECT_LE(lockName.size(), std::size_t{NAME_MAX});
    EXPECT_TRUE(lockName.starts_with(".~lock.aaaa"));
    EXPECT_TRUE(lockName.ends_with("#"));
    // Another long name with the same start gets a lock of its own.
    const std::string sibling =
        std::string(NAME_MAX - 4, 'a').replace(NAME_MAX - 5, 1, "b") + ".zrk";
    Write(folder.File(sibling), "list");
    EXPECT_EQ(FileLock::Take(folder.File(sibling)).outcome, FileLock::Outcome::kHeld);
}

// The stamp tells other bytes from the same ones whatever the file's place and times say.
TEST(FileStampTest, BytesDecideWhateverTheTimesSay) {
    const testing::ScratchFolder folder("stamp");
    const std::string file = folder.File("floor.zrk");
    // Longer than one piece of the reading, so that the pieces' seams are crossed.
    std::string bytes(3 * 1024 * 1024 + 5, 'x');
    Write(file, bytes);
    const std::optional<FileStamp> read = StampFile(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size, bytes.size());

    // Touched: another look, the same bytes.
    SetAge(file, 100);
    std::optional<FileStamp> now = StampFile(file);
    ASSERT_TRUE(now);
    EXPECT_FALSE(SameLook(*read, *now));
    EXPECT_TRUE(SameContent(*read, *now));

    // Written again by rename with the same bytes: another inode, the same bytes.
    Write(folder.File("new"), bytes);
    fs::rename(folder.File("new"), file);
    now = StampFile(file);
    ASSERT_TRUE(now);
    EXPECT_NE(now->inode, read->inode);
    EXPECT_TRUE(SameContent(*read, *now));

    // One byte changed in place, at the end of the first piece, its times put back.
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);
    {
        std::fstream in(file, std::ios::in | std::ios::out | std::ios::binary);
        in.seekp(1024 * 1024 - 1);
        in.put('y');
    }
    const timespec kept[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), kept, 0), 0);
    now = StampFile(file);
    ASSERT_TRUE(now);
    EXPECT_EQ(now->mtimeSeconds, before.st_mtim.tv_sec);
    EXPECT_EQ(now->mtimeNanoseconds, before.st_mtim.tv_nsec);
    EXPECT_FALSE(SameContent(*read, *now));

    // No stamp of a file that is not there or is no regular file.
    EXPECT_FALSE(StampFile(folder.File("missing")));
    ASSERT_EQ(::mkfifo(folder.File("fifo").c_str(), 0600), 0);
    EXPECT_FALSE(StampFile(folder.File("fifo")));
    EXPECT_FALSE(LookAtFile(folder.File("fifo")));
}

TEST(StateFolderTest, FollowsTheBaseDirectories) {
    const char* savedState = std::getenv("XDG_STATE_HOME");
    const char* savedHome = std::getenv("HOME");
    const std::string state = savedState ? savedState : "";
    const std::string home = savedHome ? savedHome : "";
    const struct {
        const char* state;  // null: unset
        const char* home;
        const char* folder;
    } cases[] = {
        {"/var/state", "/home/u", "/var/state/zarkelon"},
        {nullptr, "/home/u", "/home/u/.local/state/zarkelon"},
        {"", "/home/u/", "/home/u/.local/state/zarkelon"},
        {"relative/state", "/home/u", "/home/u/.local/state/zarkelon"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        if (c.state) {
            ::setenv("XDG_STATE_HOME", c.state, 1);
        } else {
            ::unsetenv("XDG_STATE_HOME");
        }
        ::setenv("HOME", c.home, 1);
        EXPECT_EQ(UserStateFolder("zarkelon"), c.folder);
    }
    savedState ? ::setenv("XDG_STATE_HOME", state.c_str(), 1) : ::unsetenv("XDG_STATE_HOME");
    savedHome ? ::setenv("HOME", home.c_str(), 1) : ::unsetenv("HOME");

    const testing::ScratchFolder folder("state");
    const std::string made = folder.File("a/b/c");
    ASSERT_TRUE(MakeFolders(made));
    struct stat info {};
    ASSERT_EQ(::stat(made.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_TRUE(MakeFolders(made));
    Write(folder.File("file"), "");
    EXPECT_FALSE(MakeFolders(folder.File("file/below")));
}

}  // namespace
}  // namespace zarkelon
