// Writing a job file whole, through the platform's checked writer.
#include "jobs/job_file.h"
#include "platform/file_write.h"

namespace zarkelon {

std::optional<std::string> WriteJobFile(const std::string& path, const JobList& list) {
    // Every entry is checked before the first byte, so a refused list touches no file at all.
    if (auto reason = CheckJobFileList(list)) return reason;
    const auto failure = WriteWholeFile(path, [&list](const FilePieceWriter& write) {
        return EncodeJobFile(
            list, [&write](const unsigned char* bytes, std::size_t n) { return write(bytes, n); });
    });
    if (failure) return "Не удается записать файл работ «" + path + "»: " + *failure + ".";
    return std::nullopt;
}

}  // namespace zarkelon
