// Writing a job file through a temporary file and a rename.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "jobs/job_file.h"

namespace zarkelon {
namespace {

std::string Quoted(const std::string& path) {
    return "«" + path + "»";
}

// Pushes the written bytes to the disk, so that the rename never publishes a file whose
// content is still only in the cache.
bool FlushToDisk(std::FILE* file) {
    if (std::fflush(file) != 0) return false;
    if (fsync(fileno(file)) != 0) return false;
    return true;
}

// Writes `bytes` as the whole of a new, uniquely named file beside `target` and returns its
// name, or nothing when it could not be created or written in full (it is then removed). The
// new file takes the target's permissions when the target exists, so the rename keeps them.
std::optional<std::string> WriteBeside(const std::string& target,
                                       const std::vector<unsigned char>& bytes) {
    std::string name = target + ".XXXXXX";
    const int fd = mkstemp(name.data());
    if (fd < 0) return std::nullopt;
    struct stat old {};
    if (stat(target.c_str(), &old) == 0) {
        fchmod(fd, old.st_mode & 07777);
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        fchmod(fd, 0666 & ~mask);
    }
    std::FILE* file = fdopen(fd, "wb");
    if (!file) {
        close(fd);
        std::remove(name.c_str());
        return std::nullopt;
    }
    // Every step is checked: a short write (a full disk, a file-size limit) must not pass.
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    written = FlushToDisk(file) && written;
    struct stat done {};
    written = written && fstat(fileno(file), &done) == 0 &&
              static_cast<std::uintmax_t>(done.st_size) == bytes.size();
    written = std::fclose(file) == 0 && written;
    if (!written) {
        std::remove(name.c_str());
        return std::nullopt;
    }
    return name;
}

}  // namespace

std::optional<std::string> WriteJobFile(const std::string& path, const JobList& list) {
    std::vector<unsigned char> bytes;
    if (auto reason = SerializeJobFile(list, bytes)) return reason;
    const std::optional<std::string> written = WriteBeside(path, bytes);
    if (!written) {
        return "Не удается записать файл работ " + Quoted(path) +
               ": временный файл рядом с ним не создается или не записывается полностью.";
    }
    const std::string& temporary = *written;
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::remove(temporary.c_str());
        return "Не удается записать файл работ " + Quoted(path) +
               ": его нельзя заменить записанным временным файлом.";
    }
    return std::nullopt;
}

}  // namespace zarkelon
