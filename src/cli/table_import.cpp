// The headless import: a table of jobs saved by a spreadsheet written as a job file.
#include "cli/table_import.h"

#include <ostream>

#include "jobs/csv_import.h"
#include "jobs/job_file.h"

namespace zarkelon {

int RunTableImport(const Command& command, std::ostream& err) {
    JobList rows;
    std::optional<std::string> reason = ImportJobTable(command.file, rows);
    if (!reason) reason = WriteJobFile(command.output, rows);
    if (!reason) return 0;
    err << "zarkelon: " << *reason << '\n';
    return 1;
}

}  // namespace zarkelon
