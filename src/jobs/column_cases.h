// A column of the building and its load cases: the list's entries that share a title, as the
// summary groups them. Each entry stays one load case; what the cases of a column share is
// the column itself.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "jobs/job_list.h"

namespace zarkelon {

// The inputs the cases of one column share: the position, the section (a, b, h0, x0, x1, y0),
// the capital, the slab kind and the materials. Everything but the three loads and the title.
void CopyColumnInputs(const JobInputs& from, JobInputs& to);
bool SameColumnInputs(const JobInputs& a, const JobInputs& b);

// The places (from 0, in the list's order) of the entries titled `title`, byte for byte; none
// for an empty title, which names no column.
std::vector<std::size_t> CasesOfColumn(const JobList& list, const std::string& title);

// Asked when the column's inputs of a job put back in its entry differ from the entry's and
// the column has other cases: %1 is the number of all its cases, %2 its title.
inline constexpr const char* kApplyToColumnQuestion =
    "Применить сечение и материалы ко всем %1 сочетаниям колонны «%2»?";

}  // namespace zarkelon
