// Reading job files from disk: regular files only, a piece at a time, memory checked first.
#include <cerrno>
#include <new>
#include <string>

#include "jobs/job_file.h"
#include "platform/memory_room.h"
#include "platform/posix_file.h"
#include "platform/system_reason.h"

namespace zarkelon {
namespace {

std::string Quoted(const std::string& path) {
    return "«" + path + "»";
}

// What one entry of the list costs at most: the record, and a title long enough to live on
// the heap (56 Windows-1251 bytes take up to three bytes each in UTF-8, most two).
constexpr std::uintmax_t kMemoryPerEntry = sizeof(JobEntry) + 2 * kTitleBytes + 16;

std::string NoMemory(const std::string& path, std::size_t count) {
    return "Не удается открыть файл работ " + Quoted(path) + ": недостаточно памяти для " +
           std::to_string(count) + " работ.";
}

}  // namespace

std::optional<std::string> VisitJobFile(const std::string& path, const JobCountCheck& onCount,
                                        const JobEntrySink& onEntry, const ReadProgress& progress) {
    std::string why;
    std::optional<RegularFile> file = OpenRegularFile(path, why);
    if (!file) return "Не удается открыть файл работ " + Quoted(path) + ": " + why + ".";
    int readError = 0;
    std::uintmax_t done = 0;
    bool stopped = false;
    // A stop is told to the stream as a read that fails, which ends it at once.
    const JobFileReader fromFile = [&](unsigned char* out, std::size_t n) {
        if (!ReadFull(file->fd.Get(), out, n)) {
            readError = errno;
            return false;
        }
        done += n;
        stopped = progress && !progress(done, file->size);
        return !stopped;
    };
    std::size_t announced = 0;
    const JobCountCheck hearCount = [&](std::size_t count) -> std::optional<JobFileRefusal> {
        announced = count;
        return onCount ? onCount(count) : std::nullopt;
    };
    const std::optional<JobFileRefusal> refusal =
        StreamJobFile(file->size, fromFile, hearCount, onEntry);
    if (!refusal) return std::nullopt;
    switch (refusal->fault) {
        case JobFileFault::kNotAJobFile:
            return "Файл " + Quoted(path) + " не является файлом работ: " + refusal->detail + ".";
        case JobFileFault::kNoMemory:
            return NoMemory(path, announced);
        case JobFileFault::kUnreadable:
            break;
    }
    if (stopped) return "Чтение файла работ " + Quoted(path) + " прервано.";
    // A read that ends early without an error: the file was cut short while it was read.
    return "Не удается прочитать файл работ " + Quoted(path) + ": " +
           (readError ? SystemReason(readError) : std::string("файл стал короче во время чтения")) +
           ".";
}

std::optional<std::string> ReadJobFile(const std::string& path, JobList& list,
                                       const ReadProgress& progress) {
    // A list that cannot fit is refused before it is read, so that it neither fails half-way
    // nor drives the system into swapping out everything else.
    std::size_t total = 0;
    const JobCountCheck fits = [&total](std::size_t count) -> std::optional<JobFileRefusal> {
        total = count;
        const std::optional<std::uintmax_t> room = MemoryRoom();
        if (room && count > *room / kMemoryPerEntry) {
            return JobFileRefusal{JobFileFault::kNoMemory, {}};
        }
        return std::nullopt;
    };
    try {
        JobList parsed;
        const JobEntrySink append = [&parsed](JobEntry&& entry, std::size_t) {
            parsed.Append(std::move(entry));
            return true;
        };
        if (auto reason = VisitJobFile(path, fits, append, progress)) return reason;
        list = std::move(parsed);
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        // What was read so far is freed; the caller's list was never touched.
        return NoMemory(path, total);
    }
}

}  // namespace zarkelon
