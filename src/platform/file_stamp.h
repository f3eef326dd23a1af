// What a file was when it was read, so that a change on disk since (another program, another
// window) is noticed before a save writes over it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zarkelon {

// The file's place (device and inode), size and times as the system tells them, and a checksum
// of every byte.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t mtimeSeconds = 0;
    std::int64_t mtimeNanoseconds = 0;
    std::int64_t ctimeSeconds = 0;
    std::int64_t ctimeNanoseconds = 0;
    std::uint64_t checksum = 0;  // ContentChecksum of the bytes; 0 in a stamp of the look alone

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// Goes on with the checksum `sum` (0 for none yet) of the bytes before over `n` bytes: a
// 64-bit mix of eight bytes at a time, fast enough to run over a list of millions of jobs on
// every save. It finds changes, not forgeries.
std::uint64_t ContentChecksum(std::uint64_t sum, const unsigned char* bytes, std::size_t n);

// The look alone (stat, following links): no checksum. Nothing when the file is not there or
// is no regular file.
std::optional<FileStamp> LookAtFile(const std::string& path);

// The look and the checksum of the whole file, read from one descriptor; the look is taken
// again after the reading, and a file that changed while it was read is read again (a few
// times, then nothing). Nothing when the file is not there, is no regular file or cannot be
// read.
std::optional<FileStamp> StampFile(const std::string& path);

// The same place, size and times: nothing has been written into the file or put in its place.
bool SameLook(const FileStamp& a, const FileStamp& b);
// The same bytes, by size and checksum, whatever their place and times.
bool SameContent(const FileStamp& a, const FileStamp& b);

}  // namespace zarkelon
