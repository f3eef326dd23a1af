// Temporaries of a save: anonymous where the file system allows, named recognisably elsewhere,
// and the leftovers of killed saves removed once they are old.
#include "platform/save_temporary.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <utility>

namespace zarkelon {
namespace {

constexpr std::string_view kLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kNameAttempts = 100;

std::string RandomName() {
    unsigned char random[kTemporaryLetters] = {};
    if (getrandom(random, sizeof random, GRND_NONBLOCK) != sizeof random) {
        // Without the system's random bytes a clock and the process number still make collisions
        // rare; a collision only costs another attempt.
        std::uint64_t mix = static_cast<std::uint64_t>(::getpid()) * 0x9E3779B97F4A7C15ull ^
                            static_cast<std::uint64_t>(::clock());
        for (unsigned char& byte : random) byte = static_cast<unsigned char>(mix >>= 7);
    }
    std::string name(kTemporaryPrefix);
    for (unsigned char byte : random) name += kLetters[byte % kLetters.size()];
    return name;
}

// The descriptor's name in /proc, through which an anonymous file is given a name.
std::string ProcName(int fd) {
    return "/proc/self/fd/" + std::to_string(fd);
}

}  // namespace

SaveTemporary::SaveTemporary(UniqueFd fd, std::string folder, std::string name)
    : fd_(std::move(fd)), folder_(std::move(folder)), name_(std::move(name)) {}

SaveTemporary::SaveTemporary(SaveTemporary&& other) noexcept
    : fd_(std::move(other.fd_)),
      folder_(std::move(other.folder_)),
      name_(std::exchange(other.name_, {})) {}

SaveTemporary::~SaveTemporary() {
    const int saved = errno;
    fd_.Reset();
    if (!name_.empty()) ::unlink(name_.c_str());
    errno = saved;
}

std::optional<SaveTemporary> SaveTemporary::Create(const std::string& folder, TemporaryKind kind) {
    if (kind == TemporaryKind::kAnonymousFirst) {
        // A file without a name cannot be left behind: if the program dies before Publish,
        // the system frees it with the last descriptor.
        UniqueFd fd(::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
        struct stat viaProc {};
        if (fd && ::stat(ProcName(fd.Get()).c_str(), &viaProc) == 0) {
            return SaveTemporary(std::move(fd), folder, {});
        }
        // Refused by a file system that has no such files (or without /proc to name it by):
        // a named one follows. Any other refusal would meet a named one as well.
        if (!fd && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return std::nullopt;
    }
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::string name = folder + "/" + RandomName();
        UniqueFd fd(
            ::open(name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, 0666));
        if (fd) return SaveTemporary(std::move(fd), folder, std::move(name));
        if (errno != EEXIST) return std::nullopt;
    }
    errno = EEXIST;
    return std::nullopt;
}

bool SaveTemporary::Publish(const std::string& target) {
    if (name_.empty()) {
        const std::string proc = ProcName(fd_.Get());
        for (int attempt = 0; attempt < kNameAttempts && name_.empty(); ++attempt) {
            std::string name = folder_ + "/" + RandomName();
            if (::linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                name_ = std::move(name);
            } else if (errno != EEXIST) {
                return false;
            }
        }
        if (name_.empty()) {
            errno = EEXIST;
            return false;
        }
    }
    if (!fd_.Close()) return false;
    if (::rename(name_.c_str(), target.c_str()) != 0) return false;
    name_.clear();  // the name is the target's now
    return true;
}

bool SaveTemporary::PublishNew(const std::string& target) {
    if (name_.empty()) {
        // The descriptor is needed for the link, so it is closed after it; a close that fails
        // then takes the new name back.
        const std::string proc = ProcName(fd_.Get());
        if (::linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) != 0)
            return false;
        if (fd_.Close()) return true;
        const int saved = errno;
        ::unlink(target.c_str());
        errno = saved;
        return false;
    }
    if (!fd_.Close()) return false;
    // The temporary's own name goes when it does: the file stays under `target`.
    return ::link(name_.c_str(), target.c_str()) == 0;
}

bool IsTemporaryName(std::string_view name) {
    if (name.size() != kTemporaryPrefix.size() + kTemporaryLetters) return false;
    if (name.substr(0, kTemporaryPrefix.size()) != kTemporaryPrefix) return false;
    return name.substr(kTemporaryPrefix.size()).find_first_not_of(kLetters) == name.npos;
}

void RemoveSaveLeftovers(const std::string& folder, std::string_view keep) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    const std::time_t now = ::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (!IsTemporaryName(name) || name == keep) continue;
        struct stat info {};
        if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISREG(info.st_mode) && now - info.st_mtim.tv_sec >= kLeftoverSeconds) {
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
        }
    }
    ::closedir(dir);
}

}  // namespace zarkelon
