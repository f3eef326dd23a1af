// Whole files written through a temporary renamed over the target, or straight into a device.
#include "platform/file_write.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "platform/system_reason.h"

namespace zarkelon {
namespace {

// The system follows at most this many links in one name; a longer chain is a loop.
constexpr int kMaxLinkHops = 40;

std::string Quoted(const std::string& text) {
    return "«" + text + "»";
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The folder as the user knows it, also when the target was given relative to the current one.
std::string ShownFolder(const std::string& folder) {
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(folder.c_str(), nullptr),
                                                     &std::free);
    return real ? std::string(real.get()) : folder;
}

// Where the bytes of a save go: the file a chain of symbolic links leads to, whose last part is
// no link; `info` is its type and permissions when it exists.
struct SaveTarget {
    std::string path;
    bool exists = false;
    struct stat info {};
};

std::optional<std::string> ReadLink(const std::string& path, std::string& text) {
    std::string buffer(PATH_MAX, '\0');
    const ssize_t n = ::readlink(path.c_str(), buffer.data(), buffer.size());
    if (n < 0) return SystemReason(errno);
    if (static_cast<std::size_t>(n) == buffer.size()) return SystemReason(ENAMETOOLONG);
    text.assign(buffer.data(), static_cast<std::size_t>(n));
    return std::nullopt;
}

std::optional<std::string> ResolveSaveTarget(const std::string& path, SaveTarget& target) {
    std::string current = path;
    for (int hops = 0;; ++hops) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0) {
            if (errno != ENOENT) return SystemReason(errno);
            if (hops > 0) {
                return "символическая ссылка ведет к несуществующему файлу " + Quoted(current);
            }
            // A new file: its folder must be there, or the save says so plainly.
            struct stat folder {};
            if (::stat(FolderOf(current).c_str(), &folder) != 0) return SystemReason(errno);
            target = {current, false, {}};
            return std::nullopt;
        }
        if (!S_ISLNK(info.st_mode)) {
            target = {current, true, info};
            return std::nullopt;
        }
        if (hops == kMaxLinkHops) return SystemReason(ELOOP);
        std::string link;
        if (auto reason = ReadLink(current, link)) return reason;
        current = link.starts_with('/') ? link : FolderOf(current) + "/" + link;
    }
}

// Opens the file for writing without changing it, so that a file the user may not write is
// refused for the same cause as writing into it would be.
std::optional<std::string> CheckWritable(const std::string& path) {
    UniqueFd fd(::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK));
    if (!fd) return SystemReason(errno);
    return std::nullopt;
}

// Hands the content's pieces to a descriptor, counting them and keeping the first failure.
struct PieceCounter {
    int fd = -1;
    int error = 0;
    std::uintmax_t written = 0;

    FilePieceWriter Writer() {
        return [this](const void* data, std::size_t n) {
            if (error != 0) return false;
            if (!WriteFull(fd, data, n)) {
                error = errno;
                return false;
            }
            written += n;
            return true;
        };
    }
};

// Holds SIGPIPE back while writing into a FIFO, so that a reader who goes away makes the write
// fail with EPIPE instead of ending the program; a SIGPIPE the write raised is taken back.
class PipeSignalHold {
public:
    PipeSignalHold() {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        wasPending_ = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &pipe_, &saved_);
    }
    ~PipeSignalHold() {
        sigset_t pending;
        sigpending(&pending);
        if (!wasPending_ && sigismember(&pending, SIGPIPE) == 1) {
            const timespec now{};
            sigtimedwait(&pipe_, nullptr, &now);
        }
        pthread_sigmask(SIG_SETMASK, &saved_, nullptr);
    }
    PipeSignalHold(const PipeSignalHold&) = delete;
    PipeSignalHold& operator=(const PipeSignalHold&) = delete;

private:
    sigset_t pipe_{};
    sigset_t saved_{};
    bool wasPending_ = false;
};

// A device or a FIFO keeps its place: the bytes are written into it.
std::optional<std::string> WriteInto(const SaveTarget& target, const FileContent& content) {
    const bool fifo = S_ISFIFO(target.info.st_mode);
    UniqueFd fd(::open(target.path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK));
    if (!fd) {
        return fifo && errno == ENXIO ? "из канала никто не читает" : SystemReason(errno);
    }
    struct stat opened {};
    if (::fstat(fd.Get(), &opened) != 0) return SystemReason(errno);
    // Written into without truncation, a regular file put there meanwhile would be damaged.
    if (S_ISREG(opened.st_mode) || S_ISDIR(opened.st_mode)) return "файл подменен во время записи";
    // Opened, a FIFO has its reader; from here on a write waits for it as a pipe does.
    const int flags = ::fcntl(fd.Get(), F_GETFL);
    if (flags >= 0) ::fcntl(fd.Get(), F_SETFL, flags & ~O_NONBLOCK);
    PieceCounter counter{fd.Get()};
    bool complete = false;
    {
        const PipeSignalHold hold;
        complete = content(counter.Writer());
    }
    if (counter.error == EPIPE) return "из канала перестали читать";
    if (counter.error != 0) return SystemReason(counter.error);
    if (!complete) return std::string(kWriteAbandoned);
    // A disk device keeps written bytes in the cache like a file; a FIFO or a terminal has none.
    if (S_ISBLK(opened.st_mode) && ::fsync(fd.Get()) != 0) return SystemReason(errno);
    if (!fd.Close()) return SystemReason(errno);
    return std::nullopt;
}

// Makes the rename itself last through a power cut; a folder that cannot be flushed (some
// network file systems) still holds the renamed file.
void FlushFolder(const std::string& folder) {
    UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd) ::fsync(fd.Get());
}

std::optional<std::string> WriteThroughTemporary(const SaveTarget& target,
                                                 const FileContent& content, TemporaryKind kind) {
    const std::string folder = FolderOf(target.path);
    RemoveSaveLeftovers(folder, NameOf(target.path));
    std::optional<SaveTemporary> temporary = SaveTemporary::Create(folder, kind);
    if (!temporary) {
        // The cause is taken first: naming the folder makes system calls of its own.
        const std::string cause = SystemReason(errno);
        return "в папке " + Quoted(ShownFolder(folder)) +
               " нельзя создать временный файл: " + cause;
    }
    // The old file's permissions carry over; a file system without them ignores this.
    if (target.exists) ::fchmod(temporary->Fd(), target.info.st_mode & 07777);
    PieceCounter counter{temporary->Fd()};
    const bool complete = content(counter.Writer());
    if (counter.error != 0) return SystemReason(counter.error);
    if (!complete) return std::string(kWriteAbandoned);
    // The rename must never publish bytes that are still only in the cache.
    if (::fsync(temporary->Fd()) != 0) return SystemReason(errno);
    struct stat done {};
    if (::fstat(temporary->Fd(), &done) != 0) return SystemReason(errno);
    if (static_cast<std::uintmax_t>(done.st_size) != counter.written) return SystemReason(EIO);
    if (!temporary->Publish(target.path)) return SystemReason(errno);
    FlushFolder(folder);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> WriteWholeFile(const std::string& path, const FileContent& content,
                                          TemporaryKind kind) {
    SaveTarget target;
    if (auto reason = ResolveSaveTarget(path, target)) return reason;
    if (target.exists) {
        if (S_ISDIR(target.info.st_mode)) return SystemReason(EISDIR);
        if (!S_ISREG(target.info.st_mode)) return WriteInto(target, content);
        if (auto reason = CheckWritable(target.path)) return reason;
    }
    return WriteThroughTemporary(target, content, kind);
}

std::optional<std::string> WriteWholeFile(const std::string& path,
                                          std::span<const unsigned char> bytes) {
    return WriteWholeFile(
        path, [bytes](const FilePieceWriter& write) { return write(bytes.data(), bytes.size()); });
}

}  // namespace zarkelon
