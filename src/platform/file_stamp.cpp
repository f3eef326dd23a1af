// Stamps of files: their look by stat, their bytes by a checksum.
#include "platform/file_stamp.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/posix_file.h"

namespace zarkelon {
namespace {

constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
constexpr std::size_t kPieceBytes = 1 << 20;
constexpr int kReadAttempts = 3;

std::uint64_t Mix(std::uint64_t sum, std::uint64_t word) {
    sum = (sum ^ word) * kMultiplier;
    return sum ^ (sum >> 29);
}

FileStamp FromStat(const struct stat& info) {
    FileStamp stamp;
    stamp.device = static_cast<std::uint64_t>(info.st_dev);
    stamp.inode = static_cast<std::uint64_t>(info.st_ino);
    stamp.size = static_cast<std::uint64_t>(info.st_size);
    stamp.mtimeSeconds = info.st_mtim.tv_sec;
    stamp.mtimeNanoseconds = info.st_mtim.tv_nsec;
    stamp.ctimeSeconds = info.st_ctim.tv_sec;
    stamp.ctimeNanoseconds = info.st_ctim.tv_nsec;
    return stamp;
}

// The checksum of the bytes from the descriptor's start to its end, in whole pieces of
// kPieceBytes (the last one shorter), so that every reading cuts them at the same places;
// false when a read fails.
bool ChecksumOf(int fd, std::uint64_t& sum, std::uint64_t& length) {
    std::vector<unsigned char> piece(kPieceBytes);
    sum = 0;
    length = 0;
    for (;;) {
        std::size_t filled = 0;
        while (filled < piece.size()) {
            const ssize_t got = ::pread(fd, piece.data() + filled, piece.size() - filled,
                                        static_cast<off_t>(length + filled));
            if (got < 0) {
                if (errno == EINTR) continue;
                return false;
            }
            if (got == 0) break;
            filled += static_cast<std::size_t>(got);
        }
        if (filled == 0) return true;
        sum = ContentChecksum(sum, piece.data(), filled);
        length += filled;
        if (filled < piece.size()) return true;
    }
}

}  // namespace

std::uint64_t ContentChecksum(std::uint64_t sum, const unsigned char* bytes, std::size_t n) {
    // The bytes are taken eight at a time; the last few, padded with zeros, and their number
    // close each call so that the checksum of pieces depends on where they were cut. Callers
    // cut at the same places (whole pieces of kPieceBytes) on every reading.
    std::size_t k = 0;
    for (; k + 8 <= n; k += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + k, 8);
        sum = Mix(sum, word);
    }
    std::uint64_t tail = 0;
    if (n > k) std::memcpy(&tail, bytes + k, n - k);
    sum = Mix(sum, tail);
    return Mix(sum, n);
}

std::optional<FileStamp> LookAtFile(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return FromStat(info);
}

std::optional<FileStamp> StampFile(const std::string& path) {
    std::string why;
    std::optional<RegularFile> file = OpenRegularFile(path, why);
    if (!file) return std::nullopt;
    for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
        struct stat before {};
        if (::fstat(file->fd.Get(), &before) != 0) return std::nullopt;
        std::uint64_t sum = 0;
        std::uint64_t length = 0;
        if (!ChecksumOf(file->fd.Get(), sum, length)) return std::nullopt;
        struct stat after {};
        if (::fstat(file->fd.Get(), &after) != 0) return std::nullopt;
        FileStamp stamp = FromStat(after);
        if (!SameLook(FromStat(before), stamp) || length != stamp.size) continue;
        stamp.checksum = sum;
        // The name may have been given to another file while this one was read.
        const std::optional<FileStamp> named = LookAtFile(path);
        if (!named || named->device != stamp.device || named->inode != stamp.inode) {
            file = OpenRegularFile(path, why);
            if (!file) return std::nullopt;
            continue;
        }
        return stamp;
    }
    return std::nullopt;
}

bool SameLook(const FileStamp& a, const FileStamp& b) {
    return a.device == b.device && a.inode == b.inode && a.size == b.size &&
           a.mtimeSeconds == b.mtimeSeconds && a.mtimeNanoseconds == b.mtimeNanoseconds &&
           a.ctimeSeconds == b.ctimeSeconds && a.ctimeNanoseconds == b.ctimeNanoseconds;
}

bool SameContent(const FileStamp& a, const FileStamp& b) {
    return a.size == b.size && a.checksum == b.checksum;
}

}  // namespace zarkelon
