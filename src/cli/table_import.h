// The headless import: a table of jobs saved by a spreadsheet written as a job file.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "cli/command_line.h"
#include "jobs/csv_import.h"

namespace zarkelon {

// One reading of a table: hands its jobs to `onJob` in order (as VisitJobTable does) and gives
// std::nullopt, or the reason it stopped.
using TableReading = std::function<std::optional<std::string>(const CsvJobSink& onJob)>;

// Writes the jobs of `read` as the job file `output` through WriteWholeFile, reading twice:
// the first reading counts the jobs, before any file is touched; the second writes them as
// they come. Gives up, leaving `output` as it was, when the second reading gives other jobs
// than the first ("таблица изменилась во время импорта", naming `table`), or stops with a
// reason of its own. Returns std::nullopt or the one line to print.
std::optional<std::string> WriteTableJobs(const std::string& table, const std::string& output,
                                          const TableReading& read);

// Reads the table `command.file` as ImportJobTable does and writes its jobs as the job file
// `command.output` by WriteTableJobs, so that no failure leaves a partial file under that
// name. The table is read twice, a row at a time, and neither it nor its list is held: the
// first reading finds its faults and counts its jobs, the second writes them as they come and
// gives up when it meets other jobs than the first (the table changed in between). Returns 0
// and writes nothing on success. Prints one line on `err` and gives 1, the output left as it
// was: an output that is the table itself (by any name or link), a table that does not read
// (naming the row, the column and the value) or holds no job, a file that cannot be written.
int RunTableImport(const Command& command, std::ostream& err);

}  // namespace zarkelon
