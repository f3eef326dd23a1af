// The headless import: a table of jobs saved by a spreadsheet written as a job file.
#pragma once

#include <iosfwd>

#include "cli/command_line.h"

namespace zarkelon {

// Reads the table `command.file` as ImportJobTable does and writes its rows as the job file
// `command.output` through WriteJobFile, so that no failure leaves a partial file under that
// name. Returns 0 and writes nothing on success; a table that does not read (naming the row,
// the column and the value) or a file that cannot be written prints one line on `err` and
// gives 1, the output left as it was.
int RunTableImport(const Command& command, std::ostream& err);

}  // namespace zarkelon
