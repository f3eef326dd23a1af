// The headless import: a table of jobs saved by a spreadsheet written as a job file.
#pragma once

#include <iosfwd>

#include "cli/command_line.h"

namespace zarkelon {

// Reads the table `command.file` as ImportJobTable does and writes its jobs as the job file
// `command.output` through WriteWholeFile, so that no failure leaves a partial file under that
// name. The table is read twice, a row at a time, and neither it nor its list is held: the
// first reading finds its faults and counts its jobs, the second writes them as they come and
// gives up when it meets other jobs than the first (the table changed in between). Returns 0
// and writes nothing on success. Prints one line on `err` and gives 1, the output left as it
// was: an output that is the table itself (by any name or link), a table that does not read
// (naming the row, the column and the value) or holds no job, a file that cannot be written.
int RunTableImport(const Command& command, std::ostream& err);

}  // namespace zarkelon
