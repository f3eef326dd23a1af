// The text report of a job list: each job's page as lines of text, for a terminal or a file.
#pragma once

#include <cstddef>
#include <string>

#include "core/job_record.h"
#include "jobs/job_list.h"

namespace zarkelon {

// Appends the report of `job`, calculated, the `number`-th of its list: "Задание №k", the
// page's lines in production order (the line naming what is missing after the incomplete-input
// line, the verdict after the result lines or, for an input that is no number to judge by,
// InvalidInputsLine in its place), the listing when the screen would show it (detailed
// output), then an empty line. In the title line each control character (U+0000 to U+001F,
// U+007F, U+0080 to U+009F) reads U+FFFD, so that a title keeps to its one line and never
// reaches the terminal as a command.
void AppendTextReport(std::string& out, const JobRecord& job, std::size_t number);

// The report of every entry, each calculated as CalculatedJob gives it, with detailed output
// as given.
std::string TextReport(const JobList& list, bool detailed);

}  // namespace zarkelon
