// The intermediate-results listing: contour properties, eccentricities and Fb of the case.
#pragma once

#include <string>
#include <vector>

#include "core/contour.h"
#include "core/job_record.h"

namespace zarkelon {

inline constexpr const char* kListingHeader = "Вывод промежуточных результатов:";

// A listing line at its logical page point (x = 7; y includes the title offset).
struct ListingLine {
    std::string text;
    int x = 7;
    int y = 0;
};

// The header and the case's lines for a filled contour record, with Fb taken from the job.
// Empty outside positions 1 to 4.
std::vector<ListingLine> ListingLines(const JobRecord& job, const ContourProps& props);

// What the listing routines do before drawing: fill a fresh contour record from the job's
// current inputs and rerun the capacity step, which rewrites the six results (not
// resultsValid). Returns the lines; empty, with nothing recomputed, outside positions 1 to 4.
std::vector<ListingLine> PrepareListing(JobRecord& job);

// The screen shows the listing only under the result lines of a calculated job.
bool ShowsListingOnScreen(const JobRecord& job);

// Total scroll height while the listing is shown: 30 below its last line.
int ListingScrollHeight(const JobRecord& job);

}  // namespace zarkelon
