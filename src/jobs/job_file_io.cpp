// Reading a job file whole from disk, and writing one through a temporary file and a rename.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "jobs/job_file.h"

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif

namespace zarkelon {
namespace {

std::string Quoted(const std::string& path) {
    return "«" + path + "»";
}

// Pushes the written bytes to the disk, so that the rename never publishes a file whose
// content is still only in the cache.
bool FlushToDisk(std::FILE* file) {
    if (std::fflush(file) != 0) return false;
#if defined(__unix__) || defined(__APPLE__)
    if (fsync(fileno(file)) != 0) return false;
#endif
    return true;
}

// Writes `bytes` as the whole of a new file at `path`; a file left half-written is removed.
bool WriteWhole(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    written = FlushToDisk(file) && written;
    written = std::fclose(file) == 0 && written;
    if (!written) std::remove(path.c_str());
    return written;
}

}  // namespace

std::optional<std::string> ReadJobFile(const std::string& path, JobList& list) {
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        const int reason = errno;
        return "Не удается открыть файл работ " + Quoted(path) +
               (reason ? std::string(": ") + std::strerror(reason) : std::string()) + ".";
    }
    // file_size refuses folders and devices, whose length would mean nothing here.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    const std::string unreadable = "Не удается прочитать файл работ " + Quoted(path) + ".";
    if (error) return unreadable;
    const JobFileReader fromFile = [&in](unsigned char* out, std::size_t n) {
        in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(n));
        return static_cast<std::size_t>(in.gcount()) == n;
    };
    return ParseJobStream(size, fromFile, unreadable, list);
}

std::optional<std::string> WriteJobFile(const std::string& path, const JobList& list) {
    std::vector<unsigned char> bytes;
    if (auto reason = SerializeJobFile(list, bytes)) return reason;
    const std::string temporary = path + ".tmp";
    if (!WriteWhole(temporary, bytes)) {
        return "Не удается записать файл работ " + Quoted(path) + ": временный файл " +
               Quoted(temporary) + " не создается или не записывается.";
    }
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
