// The intermediate-results listing: contour properties, eccentricities and Fb of the case.
#pragma once

#include <string>
#include <vector>

#include "core/job_record.h"
#include "core/methods/design_method.h"

namespace zarkelon {

inline constexpr const char* kListingHeader = "Вывод промежуточных результатов:";

// A listing line at its logical page point (x = 7; y includes the title offset).
struct ListingLine {
    std::string text;
    int x = 7;
    int y = 0;
};

// The header and the case's lines of a result of the design's method: its contour and its Fb.
// The job gives the position and the title's offset. Empty outside positions 1 to 4.
std::vector<ListingLine> ListingLines(const JobInputs& job, const DesignResult& result);

// The listing of the job: of its result while resultsValid; otherwise of the design's method
// run on its current inputs, as the printed second page lists a job never calculated. The job
// is only read. Empty outside positions 1 to 4.
std::vector<ListingLine> PrepareListing(const JobRecord& job);

// The screen shows the listing only under the result lines of a calculated job.
bool ShowsListingOnScreen(const JobRecord& job);

// Total scroll height while the listing is shown: 30 below its last line.
int ListingScrollHeight(const JobRecord& job);

}  // namespace zarkelon
