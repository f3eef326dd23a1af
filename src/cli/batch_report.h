// The batch report: every job of a job file calculated and written as text or CSV.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <span>
#include <string>

#include "core/job_record.h"
#include "jobs/job_list.h"
#include "jobs/read_progress.h"
#include "platform/file_write.h"

namespace zarkelon {

// Loads an entry as the list dialog does: a fresh job record with the defaults, the entry's
// inputs and title copied in, resultsValid cleared and Calculate run.
JobRecord LoadJobForReport(const JobEntry& entry, bool detailed);

// The text report: for each entry "Задание №k", the page's lines in production order (the
// line naming what is missing after the incomplete-input line, the verdict after the result
// lines or, for an input that is no number to judge by, InvalidInputsLine in its place), the
// listing when `detailed` and the screen would show it, then an empty line. In the
// title line each control character (U+0000 to U+001F, U+007F, U+0080 to U+009F) reads
// U+FFFD, so that a title keeps to its one line and never reaches the terminal as a command.
std::string TextReport(const JobList& list, bool detailed);

// One header row and one row per entry. Each result column is filled exactly when the page
// shows its line: all are empty for a job that was not computed, the recommendation's two
// when the page gives no recommendation, and the last, the verdict's word (ok, reinforce or
// fail), when the page gives no verdict. The title is written as CsvTitleText gives it: its
// control characters as U+FFFD and an apostrophe before each start of a formula a spreadsheet
// could find (at the title's start, or after a separator inside it); a field holding a quote,
// a line break or a separator (',', ';', a tab) is quoted.
std::string CsvReport(const JobList& list);

// The bytes of CsvReport(list), handed to `write` (WriteWholeFile's content) in pieces of
// about 64 KB, so that a list of any size is written with one piece in memory. False as soon
// as `write` fails. `progress` hears the rows written of all, at the start, every
// kCsvRowsBetweenReports rows and before the last piece; when it answers false the writing
// stops there and the result is false.
bool WriteCsvReport(const JobList& list, const FilePieceWriter& write,
                    const WorkProgress& progress = {});

// The same header and the rows of the entries at `indices` (0-based, in that order), each
// row with its entry's number in the list: a part of the report, in an order of its own.
bool WriteCsvReport(const JobList& list, std::span<const std::size_t> indices,
                    const FilePieceWriter& write, const WorkProgress& progress = {});

inline constexpr std::size_t kCsvRowsBetweenReports = 1024;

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
int RunBatchReport(const std::string& path, bool detailed, bool csv, std::ostream& out,
                   std::ostream& err);

}  // namespace zarkelon
