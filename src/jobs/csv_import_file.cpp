// Importing a table file from disk: regular files only, read in pieces, memory checked first.
#include <cerrno>
#include <new>

#include "jobs/csv_import.h"
#include "platform/memory_room.h"
#include "platform/posix_file.h"
#include "platform/system_reason.h"

namespace zarkelon {
namespace {

// The file is read this much at a time, so that its progress can be told.
constexpr std::size_t kPieceBytes = 1 << 20;

// What the import holds at most for each byte of the file: the bytes, their text decoded from
// Windows-1251 (up to three bytes of UTF-8 for one, mostly two), and the entries, a row of
// some 60 bytes giving one entry of about 150.
constexpr std::uintmax_t kMemoryPerByte = 1 + 3 + 3;

std::string Quoted(const std::string& path) {
    return "«" + path + "»";
}

std::string CannotImport(const std::string& path, const std::string& why) {
    return "Не удается импортировать файл " + Quoted(path) + ": " + why + ".";
}

std::string Stopped(const std::string& path) {
    return "Импорт файла " + Quoted(path) + " прерван.";
}

// Reads the whole file into `bytes`, telling the progress after each piece; false with a
// reason, or with `stopped` set when the progress asked to stop.
std::optional<std::string> ReadTableBytes(const std::string& path, RegularFile& file,
                                          std::string& bytes, const ReadProgress& progress,
                                          bool& stopped) {
    const std::uintmax_t total = 2 * file.size;
    bytes.resize(static_cast<std::size_t>(file.size));
    for (std::size_t done = 0; done < bytes.size();) {
        const std::size_t n = std::min(kPieceBytes, bytes.size() - done);
        if (!ReadFull(file.fd.Get(), bytes.data() + done, n)) {
            const int error = errno;
            return "Не удается прочитать файл " + Quoted(path) + ": " +
                   (error ? SystemReason(error) : std::string("файл стал короче во время чтения")) +
                   ".";
        }
        done += n;
        if (progress && !progress(done, total)) {
            stopped = true;
            return Stopped(path);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ImportJobTable(const std::string& path, JobList& rows,
                                          const ReadProgress& progress) {
    std::string why;
    std::optional<RegularFile> file = OpenRegularFile(path, why);
    if (!file) return "Не удается открыть файл " + Quoted(path) + ": " + why + ".";
    const std::optional<std::uintmax_t> room = MemoryRoom();
    if (room && file->size > *room / kMemoryPerByte) {
        return CannotImport(path, "недостаточно памяти");
    }
    try {
        std::string bytes;
        bool stopped = false;
        if (auto reason = ReadTableBytes(path, *file, bytes, progress, stopped)) return reason;
        // The parsing goes over the text, which is longer than the bytes where it was decoded:
        // its share is told as a share of the bytes, after the reading's.
        const std::uintmax_t size = file->size;
        const ReadProgress parsing = [&](std::uintmax_t done, std::uintmax_t total) {
            const double share = total ? static_cast<double>(done) / static_cast<double>(total) : 0;
            return !progress ||
                   progress(size + static_cast<std::uintmax_t>(share * static_cast<double>(size)),
                            2 * size);
        };
        JobList parsed;
        if (auto fault = ParseJobTable(bytes, parsed, parsing)) {
            if (fault->stopped) return Stopped(path);
            return CannotImport(path, DescribeCsvFault(*fault));
        }
        rows = std::move(parsed);
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        return CannotImport(path, "недостаточно памяти");
    }
}

}  // namespace zarkelon
