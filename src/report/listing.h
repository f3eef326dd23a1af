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

// The listing of the job's current inputs: a fresh contour record and the capacity step rerun
// on a copy of the job, so that Fb is the one of the inputs also for a job never calculated.
// The job is only read. Empty outside positions 1 to 4.
std::vector<ListingLine> PrepareListing(const JobRecord& job);

// The screen shows the listing only under the result lines of a calculated job.
bool ShowsListingOnScreen(const JobRecord& job);

// Total scroll height while the listing is shown: 30 below its last line.
int ListingScrollHeight(const JobRecord& job);

}  // namespace zarkelon
