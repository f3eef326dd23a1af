// The batch report: every job of a job file calculated and written as text or CSV, as the file
// is read.
#include "cli/batch_report.h"

#include <cerrno>
#include <optional>
#include <ostream>
#include <string>

#include "jobs/job_file.h"
#include "platform/system_reason.h"
#include "report/csv_report.h"
#include "report/text_report.h"

namespace zarkelon {
namespace {

// Collects the report's text and hands it to the stream a block at a time: one write per
// block keeps the output fast, and one block is all that is ever held.
class ReportWriter {
public:
    ReportWriter(std::ostream& out, bool detailed, bool csv)
        : out_(out), detailed_(detailed), csv_(csv) {
        held_.reserve(kBlockBytes + kBlockBytes / 4);
    }

    // The CSV's header row; the text report has none.
    void Begin() {
        if (csv_) AppendCsvHeader(held_);
    }

    // False once writing has failed, so that the reading stops.
    bool Add(const JobEntry& entry, std::size_t number) {
        if (csv_) {
            AppendCsvRow(held_, entry, number);
        } else {
            AppendTextReport(held_, CalculatedJob(entry, detailed_), number);
        }
        return held_.size() < kBlockBytes || WriteHeld();
    }

    // Writes what is still held; false when any write failed.
    bool Finish() { return WriteHeld(); }

    // The errno of the failed write, 0 when the stream told none.
    int WriteError() const { return writeError_; }

private:
    static constexpr std::size_t kBlockBytes = 64 * 1024;

    // Each block is flushed as well, so that it reaches the reader at once and a failing
    // write is seen with the errno it left.
    bool WriteHeld() {
        if (!out_) return false;
        errno = 0;
        out_.write(held_.data(), static_cast<std::streamsize>(held_.size()));
        out_.flush();
        held_.clear();
        if (!out_) writeError_ = errno;
        return static_cast<bool>(out_);
    }

    std::ostream& out_;
    bool detailed_;
    bool csv_;
    std::string held_;
    int writeError_ = 0;
};

std::string WriteFailure(int error) {
    std::string text = "не удается записать результаты в стандартный вывод";
    if (error != 0) text += ": " + SystemReason(error);
    return text;
}

}  // namespace

int RunBatchReport(const std::string& path, bool detailed, bool csv, std::ostream& out,
                   std::ostream& err) {
    ReportWriter writer(out, detailed, csv);
    // The header waits for the count, so that a file refused before its entries writes nothing.
    const JobCountCheck begin = [&writer](std::size_t) -> std::optional<JobFileRefusal> {
        writer.Begin();
        return std::nullopt;
    };
    const JobEntrySink add = [&writer](JobEntry&& entry, std::size_t number) {
        return writer.Add(entry, number);
    };
    const std::optional<std::string> reason = VisitJobFile(path, begin, add);
    // What was read before a failed read is still reported. Of a read and a write that both
    // fail, the read came first: a failed write stops the reading.
    const bool written = writer.Finish();
    if (reason) {
        err << "zarkelon: " << *reason << '\n';
        return 1;
    }
    if (!written) {
        err << "zarkelon: " << WriteFailure(writer.WriteError()) << '\n';
        return 1;
    }
    return 0;
}

}  // namespace zarkelon
