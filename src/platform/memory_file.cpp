// Files in memory under a /proc name, read back whole.
#include "platform/memory_file.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace zarkelon {

std::optional<MemoryFile> MemoryFile::Create(const char* label) {
    UniqueFd fd(::memfd_create(label, MFD_CLOEXEC));
    if (!fd) return std::nullopt;
    return MemoryFile(std::move(fd));
}

std::string MemoryFile::Path() const {
    return "/proc/self/fd/" + std::to_string(fd_.Get());
}

bool MemoryFile::ReadAll(std::vector<unsigned char>& out) const {
    struct stat info {};
    if (::fstat(fd_.Get(), &info) != 0) return false;
    std::vector<unsigned char> bytes(static_cast<std::size_t>(info.st_size));
    // Whoever wrote through Path() had a file position of its own; this one reads from the start.
    if (::lseek(fd_.Get(), 0, SEEK_SET) != 0) return false;
    if (!ReadFull(fd_.Get(), bytes.data(), bytes.size())) {
        if (errno == 0) errno = EIO;
        return false;
    }
    out = std::move(bytes);
    return true;
}

int MemoryFile::WriteErrorAtEnd() const {
    struct stat info {};
    if (::fstat(fd_.Get(), &info) != 0) return errno;
    const unsigned char probe = 0;
    if (::pwrite(fd_.Get(), &probe, 1, info.st_size) != 1) return errno != 0 ? errno : EIO;
    if (::ftruncate(fd_.Get(), info.st_size) != 0) return errno;
    return 0;
}

}  // namespace zarkelon
