// The batch report: every job of a job file calculated and written as text or CSV as the file is
// read (TextReport and CsvReport give the same bytes for a list in memory).
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "report/csv_report.h"

namespace zarkelon {

// Reads `path` a piece of records at a time and writes the report of each entry as soon as
// it is read: each entry is calculated as it comes and the text goes to `out` in blocks of
// about 64 KB, so that memory stays the same whatever the file's size and the first jobs
// come out at once. The text is that of TextReport or CsvReport of the whole file. Returns 0.
// A file refused before its first entry (it cannot be opened, is no regular file, or its
// count does not fit its size) writes one line naming the file and the reason to `err`,
// nothing to `out`, and returns 1. A read that fails in the middle of the file (it shrank
// while it was read, or an I/O error) comes after the report of the entries read before it:
// one such line goes to `err` and the result is 1 as well. `out` is the standard output: when
// writing to it fails, the reading stops and the one line on `err` says so, with the system's
// cause where the stream left one in errno ("...: на диске нет места"); the result is 1.
//
// With `sp63GammaB1` each job's report adds the current code's check by that γb1: its lines
// after the design's (TextReport), or its columns after the design's (CsvReport).
//
// The CSV is written in `csvFormat` (CsvReport's bytes in that form).
int RunBatchReport(const std::string& path, bool detailed, bool csv,
                   std::optional<double> sp63GammaB1, CsvFormat csvFormat, std::ostream& out,
                   std::ostream& err);

// The CSV in its present form.
inline int RunBatchReport(const std::string& path, bool detailed, bool csv,
                          std::optional<double> sp63GammaB1, std::ostream& out, std::ostream& err) {
    return RunBatchReport(path, detailed, csv, sp63GammaB1, CsvFormat::kPlain, out, err);
}

// The report of the design's method alone.
inline int RunBatchReport(const std::string& path, bool detailed, bool csv, std::ostream& out,
                          std::ostream& err) {
    return RunBatchReport(path, detailed, csv, std::nullopt, out, err);
}

}  // namespace zarkelon
