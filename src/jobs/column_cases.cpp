/*
 * Copies and compares the inputs a column's cases share, the comparison running through the copy
 * so both follow one field list, and finds those cases by title.
 */
#include "jobs/column_cases.h"

namespace zarkelon {

void CopyColumnInputs(const JobInputs& from, JobInputs& to) {
    to.position = from.position;
    to.slabKind = from.slabKind;
    to.hasCapital = from.hasCapital;
    to.a = from.a;
    to.b = from.b;
    to.h0 = from.h0;
    to.x0 = from.x0;
    to.x1 = from.x1;
    to.y0 = from.y0;
    to.Rbt = from.Rbt;
    to.Rsw = from.Rsw;
}

bool SameColumnInputs(const JobInputs& a, const JobInputs& b) {
    // Starts from b, so fields the copy skips, such as loads, match b's own and cannot cause a
    // difference.
    JobInputs withA = b;
    CopyColumnInputs(a, withA);
    return withA == b;
}

std::vector<std::size_t> CasesOfColumn(const JobList& list, const std::string& title) {
    std::vector<std::size_t> cases;
    if (title.empty()) return cases;
    std::size_t index = 0;
    for (const JobEntry& entry : list) {
        if (entry.title == title) cases.push_back(index);
        // Counts unmatched entries too: titles A, B, A give 0 and 2 for A.
        ++index;
    }
    return cases;
}

}  // namespace zarkelon
