// The order of the summary table's rows: sorting by a column, grouping by title.
#include "report/summary_order.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

namespace zarkelon {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int Sign(int value) {
    return (value > 0) - (value < 0);
}

// The order of the keys, a NaN below every number and equal to another NaN.
bool KeyLess(double a, double b) {
    if (std::isnan(a)) return !std::isnan(b);
    return !std::isnan(b) && a < b;
}

// A usage that outweighs another: a number beats none, a higher number a lower one.
bool Governs(double usage, double over) {
    if (std::isnan(usage)) return false;
    return std::isnan(over) || usage > over;
}

// A run of digits from `at`, without its leading zeros: [begin, end).
struct DigitRun {
    std::size_t begin;
    std::size_t end;
};

DigitRun ReadDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && text[at] == '0') ++at;
    std::size_t end = at;
    while (end < text.size() && IsDigit(text[end])) ++end;
    return {at, end};
}

}  // namespace

std::vector<double> SummaryColumnKeys(const JobList& list, SummaryColumn column) {
    std::vector<double> keys;
    keys.reserve(list.Size());
    for (const JobEntry& entry : list) keys.push_back(SummarySortKey(entry, column));
    return keys;
}

void SortRowsByKey(std::vector<std::size_t>& rows, const std::vector<double>& keys,
                   bool descending) {
    // The keys beside the rows, so that the sort reads them in order rather than all over
    // a list-sized vector.
    struct Keyed {
        double key;
        std::size_t row;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(rows.size());
    for (std::size_t row : rows) keyed.push_back({keys[row], row});
    const auto before = [descending](const Keyed& a, const Keyed& b) {
        const bool less = descending ? KeyLess(b.key, a.key) : KeyLess(a.key, b.key);
        const bool greater = descending ? KeyLess(a.key, b.key) : KeyLess(b.key, a.key);
        return less || (!greater && a.row < b.row);
    };
    std::sort(keyed.begin(), keyed.end(), before);
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = keyed[i].row;
}

void SortRowsByTitle(std::vector<std::size_t>& rows, const JobList& list, bool descending) {
    // The titles copied side by side first: the sort then reads one block that the cache
    // holds, not a million strings wherever the list allocated them.
    std::string titles;
    struct Titled {
        std::size_t offset;
        std::size_t length;
        std::size_t row;
    };
    std::vector<Titled> titled;
    titled.reserve(rows.size());
    for (std::size_t row : rows) {
        const std::string& title = list.At(row).title;
        titled.push_back({titles.size(), title.size(), row});
        titles += title;
    }
    const std::string_view all = titles;
    const auto before = [all, descending](const Titled& a, const Titled& b) {
        const int order =
            CompareTitles(all.substr(a.offset, a.length), all.substr(b.offset, b.length));
        if (order != 0) return descending ? order > 0 : order < 0;
        return a.row < b.row;
    };
    std::sort(titled.begin(), titled.end(), before);
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = titled[i].row;
}

int CompareTitles(std::string_view a, std::string_view b) {
    // The common beginning is passed at once, back to the start of a run of digits that it
    // ends in, which must be read whole.
    std::size_t i = static_cast<std::size_t>(
        std::mismatch(a.begin(), a.begin() + std::min(a.size(), b.size()), b.begin()).first -
        a.begin());
    while (i > 0 && IsDigit(a[i - 1])) --i;
    std::size_t j = i;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            const DigitRun left = ReadDigits(a, i);
            const DigitRun right = ReadDigits(b, j);
            const std::size_t leftLength = left.end - left.begin;
            const std::size_t rightLength = right.end - right.begin;
            if (leftLength != rightLength) return leftLength < rightLength ? -1 : 1;
            const int digits =
                a.substr(left.begin, leftLength).compare(b.substr(right.begin, rightLength));
            if (digits != 0) return Sign(digits);
            i = left.end;
            j = right.end;
            continue;
        }
        if (a[i] != b[j])
            return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]) ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return Sign(a.compare(b));
}

TitleGroups GroupByTitle(const JobList& list, const std::vector<double>& usage) {
    TitleGroups groups;
    // The titles are looked at where the list keeps them; the map lives only for this pass.
    std::unordered_map<std::string_view, std::size_t> groupOf;
    groupOf.reserve(list.Size());
    std::size_t index = 0;
    for (const JobEntry& entry : list) {
        const auto [place, isNew] = groupOf.try_emplace(entry.title, groups.governing.size());
        if (isNew) {
            groups.governing.push_back(index);
            groups.cases.push_back(1);
        } else {
            const std::size_t group = place->second;
            ++groups.cases[group];
            if (Governs(usage[index], usage[groups.governing[group]]))
                groups.governing[group] = index;
        }
        ++index;
    }
    return groups;
}

}  // namespace zarkelon
