// The batch report: every job of a job file calculated and written as text or CSV.
#include "cli/batch_report.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <optional>
#include <ostream>
#include <sstream>
#include <string_view>
#include <vector>

#include "core/capacity.h"
#include "core/units.h"
#include "jobs/job_file.h"
#include "jobs/title_text.h"
#include "platform/system_reason.h"
#include "report/listing.h"
#include "report/number_format.h"
#include "report/page_hints.h"
#include "report/page_text.h"
#include "report/verdict.h"

namespace zarkelon {
namespace {

void AppendLine(std::string& out, const std::string& text) {
    out += text;
    out += '\n';
}

// A CSV field is quoted when it holds a quote, a line break or any separator a spreadsheet
// may split on, so that the field stays one cell whichever it chooses.
void AppendCsvText(std::string& out, std::string_view text) {
    if (text.find_first_of(",;\t\"\r\n") == std::string_view::npos) {
        out += text;
        return;
    }
    out += '"';
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

// A title with its control characters as U+FFFD and an apostrophe wherever a spreadsheet could
// take what follows for a formula (CsvTitleText); then it is quoted as any field.
void AppendCsvTitle(std::string& out, const std::string& title) {
    AppendCsvText(out, CsvTitleText(title));
}

// The title line of the text report, which goes to a terminal or a file read line by line:
// every control character of the title (such as a foreign file's line breaks and escape
// sequences, or the byte 0x98, which the code page leaves undefined) is shown as U+FFFD.
void AppendTitleLine(std::string& out, std::string_view title) {
    AppendWithoutControls(out, title);
    out += '\n';
}

void AppendCsvNumber(std::string& out, double value) {
    out += ',';
    AppendShortest(out, value);
}

void AppendInteger(std::string& out, long long value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

constexpr const char* kCsvHeader =
    "entry,title,position,slabKind,hasCapital,a_cm,b_cm,h0_cm,x0_cm,x1_cm,y0_cm,F_t,Mz_tm,My_tm,"
    "Rbt_kgf_cm2,Rsw_kgf_cm2,Fult_t,usage_pct,usage_max_pct,AswMax_cm2,AswMaxIntensity_cm2_m2,"
    "AswRec_cm2,AswRecIntensity_cm2_m2,verdict";

// The CSV's result columns in their order, each with the page line that shows its value: a
// column is filled exactly when the page shows that line, so that the table never tells what
// the page holds back (a recommendation the page does not give, results of an incomplete job).
struct ResultColumn {
    PageLineId line;
    double (*value)(const JobRecord& job);
};

constexpr ResultColumn kResultColumns[] = {
    {PageLineId::Fult, [](const JobRecord& job) { return ToTonnes(job.Fult); }},
    {PageLineId::Usage, [](const JobRecord& job) { return UsagePercent(job); }},
    {PageLineId::UsageMax, [](const JobRecord& job) { return UsageMaxPercent(job); }},
    {PageLineId::AswMax, [](const JobRecord& job) { return job.AswMax; }},
    {PageLineId::AswMaxIntensity,
     [](const JobRecord& job) { return ToPerSquareMetre(job.AswMaxIntensity); }},
    {PageLineId::AswRec, [](const JobRecord& job) { return job.AswRec; }},
    {PageLineId::AswRecIntensity,
     [](const JobRecord& job) { return ToPerSquareMetre(job.AswRecIntensity); }},
};

void AppendTextEntry(std::string& out, const JobEntry& entry, std::size_t number, bool detailed) {
    const JobRecord job = LoadJobForReport(entry, detailed);
    out += "Задание №";
    AppendInteger(out, static_cast<long long>(number));
    out += '\n';
    for (const auto& line : PageLines(job)) {
        if (line.id == PageLineId::Title) {
            AppendTitleLine(out, line.text);
        } else {
            AppendLine(out, line.text);
        }
        // What is missing follows the incomplete-input line, as on the screen; the window's
        // other hints (the list, Calculate, the entry's number) mean nothing in a report.
        if (line.id == PageLineId::Incomplete) AppendLine(out, MissingInputsLine(job));
    }
    // In place of a verdict, why there is none, when an input is no number to judge by.
    if (const std::string invalid = InvalidInputsLine(job); !invalid.empty())
        AppendLine(out, invalid);
    if (ShowsListingOnScreen(job)) {
        for (const auto& line : PrepareListing(job)) AppendLine(out, line.text);
    }
    out += '\n';
}

void AppendCsvRow(std::string& out, const JobEntry& entry, std::size_t number) {
    const JobRecord job = LoadJobForReport(entry, false);
    AppendInteger(out, static_cast<long long>(number));
    out += ',';
    AppendCsvTitle(out, job.title);
    for (long long v : {static_cast<long long>(job.position), static_cast<long long>(job.slabKind),
                        static_cast<long long>(job.hasCapital)}) {
        out += ',';
        AppendInteger(out, v);
    }
    for (double v : {job.a, job.b, job.h0, job.x0, job.x1, job.y0, ToTonnes(job.F),
                     ToTonneMetres(job.Mz), ToTonneMetres(job.My), job.Rbt, job.Rsw})
        AppendCsvNumber(out, v);
    // The ids the page's lines are made from: the same decision, without making the texts.
    const std::vector<PageLineId> shown = PageLineIds(job);
    const auto isShown = [&shown](PageLineId id) {
        return std::find(shown.begin(), shown.end(), id) != shown.end();
    };
    for (const ResultColumn& column : kResultColumns) {
        out += ',';
        if (isShown(column.line)) AppendShortest(out, column.value(job));
    }
    out += ',';
    if (isShown(PageLineId::Verdict)) out += VerdictCode(JobVerdict(job));
    out += '\n';
}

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
        if (csv_) AppendLine(held_, kCsvHeader);
    }

    // False once writing has failed, so that the reading stops.
    bool Add(const JobEntry& entry, std::size_t number) {
        if (csv_) {
            AppendCsvRow(held_, entry, number);
        } else {
            AppendTextEntry(held_, entry, number, detailed_);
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

std::string WholeListReport(const JobList& list, bool detailed, bool csv) {
    std::ostringstream out;
    ReportWriter writer(out, detailed, csv);
    writer.Begin();
    std::size_t number = 0;
    for (const auto& entry : list) writer.Add(entry, ++number);
    writer.Finish();
    return std::move(out).str();
}

// Collects rows and hands them on a block at a time, as ReportWriter does for a stream.
class CsvPieces {
public:
    explicit CsvPieces(const FilePieceWriter& write) : write_(write) {
        held_.reserve(kBlockBytes + kBlockBytes / 4);
        AppendLine(held_, kCsvHeader);
    }

    bool Add(const JobEntry& entry, std::size_t number) {
        AppendCsvRow(held_, entry, number);
        return held_.size() < kBlockBytes || WriteHeld();
    }

    bool WriteHeld() {
        const bool written = write_(held_.data(), held_.size());
        held_.clear();
        return written;
    }

private:
    static constexpr std::size_t kBlockBytes = 64 * 1024;

    const FilePieceWriter& write_;
    std::string held_;
};

}  // namespace

JobRecord LoadJobForReport(const JobEntry& entry, bool detailed) {
    JobRecord job;
    ResetJobInputs(job);
    job.detailedOutput = detailed;
    CopyEntryIntoJob(entry, job);
    Calculate(job);
    return job;
}

std::string TextReport(const JobList& list, bool detailed) {
    return WholeListReport(list, detailed, false);
}

std::string CsvReport(const JobList& list) {
    return WholeListReport(list, false, true);
}

bool WriteCsvReport(const JobList& list, const FilePieceWriter& write,
                    const WorkProgress& progress) {
    CsvPieces pieces(write);
    const auto heard = [&progress, &list](std::size_t rows) {
        return !progress || progress(rows, list.Size());
    };
    std::size_t number = 0;
    for (const auto& entry : list) {
        if (number % kCsvRowsBetweenReports == 0 && !heard(number)) return false;
        if (!pieces.Add(entry, ++number)) return false;
    }
    return heard(number) && pieces.WriteHeld();
}

bool WriteCsvReport(const JobList& list, std::span<const std::size_t> indices,
                    const FilePieceWriter& write, const WorkProgress& progress) {
    CsvPieces pieces(write);
    const auto heard = [&progress, indices](std::size_t rows) {
        return !progress || progress(rows, indices.size());
    };
    for (std::size_t row = 0; row < indices.size(); ++row) {
        if (row % kCsvRowsBetweenReports == 0 && !heard(row)) return false;
        const std::size_t index = indices[row];
        if (!pieces.Add(list.At(index), index + 1)) return false;
    }
    return heard(indices.size()) && pieces.WriteHeld();
}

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
