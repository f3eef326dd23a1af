// libFuzzer target: any bytes as a job file on disk, some followed by a sparse file's hole, read
// and put through the batch report.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/batch_report.h"
#include "csv_checks.h"
#include "jobs/entry_note.h"
#include "jobs/job_file.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

// One file per fuzzing process in the temporary folder, rewritten for every input and removed
// when the process exits normally (a crash leaves it behind beside the crash's input).
class TemporaryJobFile {
public:
    TemporaryJobFile() {
        std::string name =
            (std::filesystem::temp_directory_path() / "zarkelon-report-fuzz-XXXXXX").string();
        const int fd = mkstemp(name.data());
        Require(fd >= 0);
        close(fd);
        path = name;
    }
    ~TemporaryJobFile() { std::remove(path.c_str()); }
    TemporaryJobFile(const TemporaryJobFile&) = delete;
    TemporaryJobFile& operator=(const TemporaryJobFile&) = delete;

    // The input's bytes, then `hole` zeros that take no disk, as a sparse file has them.
    const std::string& Write(const std::uint8_t* data, std::size_t size, std::uintmax_t hole) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        out.close();
        Require(static_cast<bool>(out));
        if (hole > 0) std::filesystem::resize_file(path, size + hole);
        return path;
    }

private:
    std::string path;
};

std::size_t CountLines(const std::string& text) {
    std::size_t lines = 0;
    for (const char c : text) lines += c == '\n' ? 1 : 0;
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static TemporaryJobFile file;
    // One input in five of a few entries ends in a hole of up to 4 MiB, where a notes block's
    // length may claim far more than the input holds: the reader and the report take no memory
    // for the claim. (The count is kept small there, so that the hole is no list of zeros.)
    const bool fewEntries = size >= 4 && data[1] == 0 && data[2] == 0 && data[3] == 0 &&
                            data[0] <= 64;
    const std::uintmax_t hole =
        size % 5 == 4 && fewEntries
            ? static_cast<std::uintmax_t>(data[size - 1] | data[size - 2] << 8) << 6
            : 0;
    const std::string& path = file.Write(data, size, hole);

    // The form comes from the length, not the first byte: that byte is the low byte of the
    // entry count and would tie each count to one form. Bytes past the last record are
    // ignored by the reader, so every count meets every form.
    const bool csv = size % 3 == 2;
    const bool detailed = size % 3 == 1;

    zarkelon::JobList list;
    const bool refused = zarkelon::ReadJobFile(path, list).has_value();
    std::ostringstream out, err;
    const int status = zarkelon::RunBatchReport(path, detailed, csv, out, err);
    if (refused) {
        // One line naming the file, and nothing that could pass for a report.
        Require(status == 1 && out.str().empty());
        Require(CountLines(err.str()) == 1 && err.str().back() == '\n');
        Require(err.str().find(path) != std::string::npos);
        return 0;
    }
    // A damaged notes block is told on one line, and the jobs are reported all the same.
    Require(status == 0);
    Require(err.str().empty() ||
            (CountLines(err.str()) == 1 && err.str().starts_with("zarkelon: предупреждение: ")));
    // Whatever a note's bytes, the report is UTF-8.
    Require(zarkelon::ValidUtf8(out.str()) == out.str());
    if (csv) {
        Require(out.str().starts_with("entry,"));  // the header row, even for no jobs
        // Whatever the titles' bytes: nothing that drives a terminal or runs as a formula.
        zarkelon::fuzzing::RequireSafeCsv(out.str());
    } else {
        // Each job's block opens with its number; no jobs, no text.
        Require(list.Size() == 0 ? out.str().empty() : out.str().starts_with("Задание №1\n"));
    }
    return 0;
}
