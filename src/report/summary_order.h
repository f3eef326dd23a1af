// The order of the summary table's rows: the entries sorted by a column, and grouped into
// columns of the building by their titles, each under its governing load case.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "jobs/job_list.h"
#include "jobs/read_progress.h"
#include "report/summary_row.h"

namespace zarkelon {

// The functions below that take a WorkProgress do their work on the machine's cores (see
// RunPieces) and tell `progress` how far they have come, from the calling thread; when it
// answers false they stop and return false or nothing, leaving their output as it was. Those
// that read the list read it from their threads: the list must not change until they return
// (the progress dialog that hears them is modal for that). Without a progress they are the
// same work, unstoppable.

// SummarySortKey of every entry of the list, indexed as the list is, the code's columns by
// `gammaB1`. The result columns calculate every entry once: about a third of a second for a
// million entries on one core.
std::vector<double> SummaryColumnKeys(const JobList& list, SummaryColumn column,
                                      double gammaB1 = kDefaultGammaB1);
std::optional<std::vector<double>> SummaryColumnKeys(const JobList& list, SummaryColumn column,
                                                     const WorkProgress& progress,
                                                     double gammaB1 = kDefaultGammaB1);

// Sorts `rows`, indices into the list, by `keys[row]`: ascending, or descending. A NaN key
// (a value the row does not show) comes before every number ascending and after every number
// descending; rows of equal keys stay in the list's order either way, so that the same list
// always sorts the same.
void SortRowsByKey(std::vector<std::size_t>& rows, const std::vector<double>& keys,
                   bool descending);
bool SortRowsByKey(std::vector<std::size_t>& rows, const std::vector<double>& keys, bool descending,
                   const WorkProgress& progress);

// Sorts `rows` by the entries' titles as CompareTitles orders them, equal titles in the
// list's order.
void SortRowsByTitle(std::vector<std::size_t>& rows, const JobList& list, bool descending);
bool SortRowsByTitle(std::vector<std::size_t>& rows, const JobList& list, bool descending,
                     const WorkProgress& progress);

// Sorts `rows` into ascending or descending order of the numbers themselves.
bool SortRowsByNumber(std::vector<std::size_t>& rows, bool descending,
                      const WorkProgress& progress);

// Titles in the order an engineer reads column marks: a run of digits compares by its value
// ("К2" before "К10", "К02" beside "К2"), everything else byte by byte, which for UTF-8 is
// the order of the characters' code points. Titles that compare equal so (only leading zeros
// differ) fall back to their bytes. Negative, zero or positive as a <=> b.
int CompareTitles(std::string_view a, std::string_view b);

// The entries grouped by equal titles: each group is one column of the building, its
// entries its load cases.
struct TitleGroups {
    // Per group, in the order of the groups' first entries in the list: the governing entry
    // (the highest usage, the first of equal ones; an entry without a usage governs only a
    // group that has none, then the first) and the number of entries.
    std::vector<std::size_t> governing;
    std::vector<std::size_t> cases;
    // Grouped by two usages: per group, the entry the second one chooses, as `governing`;
    // empty otherwise.
    std::vector<std::size_t> otherGoverning;
};

// A usage that outweighs another as GroupByTitle chooses the governing case: a number beats
// none, a higher number a lower one (NaN for none).
bool Governs(double usage, double over);

// `usage` holds every entry's usage without transverse reinforcement by the method that
// chooses the governing cases, indexed as the list is, NaN where there is none
// (SummaryColumnKeys of SummaryColumn::Usage, or of Sp63Usage for the current code's check).
TitleGroups GroupByTitle(const JobList& list, const std::vector<double>& usage);
// The same on the calling thread alone, telling `progress` as it goes; nothing when stopped.
std::optional<TitleGroups> GroupByTitle(const JobList& list, const std::vector<double>& usage,
                                        const WorkProgress& progress);
// The same in one pass with each group's governing entry by `otherUsage` too (another method's
// usage, indexed as `usage` is) in otherGoverning.
std::optional<TitleGroups> GroupByTitle(const JobList& list, const std::vector<double>& usage,
                                        const std::vector<double>& otherUsage,
                                        const WorkProgress& progress);

}  // namespace zarkelon
