// The CSV report's rows, and the report written whole or a piece at a time.
#include "report/csv_report.h"

#include "core/job_record.h"
#include "core/units.h"
#include "jobs/csv_columns.h"
#include "jobs/title_text.h"
#include "report/number_format.h"
#include "report/shown_results.h"
#include "report/verdict.h"

namespace zarkelon {
namespace {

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

void AppendCsvNumber(std::string& out, double value) {
    out += ',';
    AppendShortest(out, value);
}

// Collects rows and hands them on a block at a time: one write per block keeps the output
// fast, and one block is all that is ever held.
class CsvPieces {
public:
    explicit CsvPieces(const FilePieceWriter& write) : write_(write) {
        held_.reserve(kBlockBytes + kBlockBytes / 4);
        AppendCsvHeader(held_);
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

void AppendCsvHeader(std::string& out) {
    for (const CsvColumn& column : kCsvColumns) {
        if (column.kind != CsvColumnKind::Entry) out += ',';
        out += column.name;
    }
    out += '\n';
}

void AppendCsvRow(std::string& out, const JobEntry& entry, std::size_t number) {
    AppendInteger(out, static_cast<long long>(number));
    out += ',';
    // A title that a spreadsheet would take for a formula gets its apostrophes; then it is
    // quoted as any field.
    AppendCsvText(out, CsvTitleText(entry.title));
    for (long long v :
         {static_cast<long long>(entry.position), static_cast<long long>(entry.slabKind),
          static_cast<long long>(entry.hasCapital)}) {
        out += ',';
        AppendInteger(out, v);
    }
    for (double v : {entry.a, entry.b, entry.h0, entry.x0, entry.x1, entry.y0, ToTonnes(entry.F),
                     ToTonneMetres(entry.Mz), ToTonneMetres(entry.My), entry.Rbt, entry.Rsw})
        AppendCsvNumber(out, v);
    const std::optional<DesignResult> result = CalculatedResult(entry);
    const ShownResults shown = WhatThePageShows(entry, result ? &*result : nullptr);
    for (const ResultFigure figure : kResultFigures) {
        out += ',';
        if (shown.Shows(figure)) AppendShortest(out, shown.Value(figure));
    }
    out += ',';
    if (shown.verdict) out += VerdictCode(result->verdict);
    out += '\n';
}

std::string CsvReport(const JobList& list) {
    std::string out;
    AppendCsvHeader(out);
    std::size_t number = 0;
    for (const JobEntry& entry : list) AppendCsvRow(out, entry, ++number);
    return out;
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

}  // namespace zarkelon
