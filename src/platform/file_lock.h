// The lock that stands beside a job file while a window has it open, so that a second window,
// or another user, is told who has it before both save into it.
#pragma once

#include <ctime>
#include <optional>
#include <string>

#include "platform/process_identity.h"

namespace zarkelon {

// The lock of `file` is a small text file in the folder of the file itself (the end of a chain
// of symbolic links, so that two names of one file meet at one lock), named ".~lock.NAME#" as
// office programs on Linux desktops name theirs: hidden, and no job file by its extension. A
// name too long for that keeps its start and gets a checksum of the whole name in its place.
std::string LockFileFor(const std::string& file);

// Who holds a lock, as the lock tells it.
struct LockOwner {
    ProcessIdentity process;
    std::time_t since = 0;  // when the file was opened, in seconds since 1970
    bool known = false;     // the lock could be read as one of this program's
};

// A lock this process holds: the lock file is removed when it goes (or on Release), unless
// another process has put a lock of its own in its place meanwhile.
class FileLock {
public:
    enum class Outcome {
        kHeld,         // the file was free, or its lock was left by a process that is gone
        kBusy,         // a process that runs, or may run on another host, holds it: see owner
        kUnavailable,  // no lock can be written there (a read-only folder or medium): see reason
    };
    struct Attempt;

    // Takes the lock of `file`. The lock is written whole into a temporary and linked in under
    // its name only while nothing has that name, so that a reader never meets half a lock and
    // two processes never both take it; a lock of a process that is gone (on this host: the
    // process number free, taken by a later process, or the host restarted since) is replaced
    // the same way and read back, so that of two taking it over at once one is told it is
    // busy. A lock that is no lock of this program's and older than a few seconds counts as
    // left behind; a younger one is busy, its owner unknown. Another window of this process
    // holding it is busy too. With `evenIfBusy` (the user chose to open the file all the same)
    // a busy lock is replaced as well, so that the lock names the window that opened the file
    // last, and a lock left on another host, which this one cannot tell from a live one, does
    // not stand for good.
    static Attempt Take(const std::string& file, bool evenIfBusy = false);

    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock() { Release(); }

    // The lock file's path.
    const std::string& Path() const { return path_; }
    // Removes the lock file when it is still this lock's; idempotent.
    void Release();

private:
    FileLock(std::string path, std::string content);

    std::string path_;     // empty once released
    std::string content_;  // what this lock wrote, to know it again
};

struct FileLock::Attempt {
    Outcome outcome = Outcome::kUnavailable;
    std::optional<FileLock> lock;  // kHeld
    LockOwner owner;               // kBusy
    std::string reason;            // kUnavailable: SystemReason of the failed call
};

// The lock's text for `who`, opened at `since`; and the owner such a text names (known false
// when it is none).
std::string LockText(const ProcessIdentity& who, std::time_t since);
LockOwner ParseLockText(const std::string& text);

}  // namespace zarkelon
