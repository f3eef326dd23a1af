// The batch report: every job of a job file calculated and written as text or CSV.
#pragma once

#include <iosfwd>
#include <string>

#include "core/job_record.h"
#include "jobs/job_list.h"

namespace zarkelon {

// Loads an entry as the list dialog does: a fresh job record with the defaults, the entry's
// inputs and title copied in, resultsValid cleared and Calculate run.
JobRecord LoadJobForReport(const JobEntry& entry, bool detailed);

// The text report: for each entry "Задание №k", the page's lines in production order (with
// the listing when `detailed` and the screen would show it), then an empty line.
std::string TextReport(const JobList& list, bool detailed);

// One header row and one row per entry; result columns empty where the job was not computed.
std::string CsvReport(const JobList& list);

// Reads `path` and writes the report to `out`. An unreadable file writes one line naming the
// file and the reason to `err`, nothing to `out`, and returns 1; success returns 0.
int RunBatchReport(const std::string& path, bool detailed, bool csv, std::ostream& out,
                   std::ostream& err);

}  // namespace zarkelon
