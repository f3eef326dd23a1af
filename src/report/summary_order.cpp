// The order of the summary table's rows: sorting by a column, grouping by title.
#include "report/summary_order.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "report/parallel_work.h"

namespace zarkelon {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int Sign(int value) {
    return (value > 0) - (value < 0);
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

// Work on fewer entries than this stays on one thread: a thread costs more than it saves.
constexpr std::size_t kSmallestPiece = 4096;

// How often a pass on the calling thread tells its progress.
constexpr std::size_t kEntriesBetweenReports = 4096;

// A key as an unsigned number of the same order, a NaN below every number and equal to
// another NaN, -0 equal to 0: the bits of the others with the sign's order put right.
std::uint64_t OrderedBits(double key) {
    constexpr std::uint64_t kSign = std::uint64_t{1} << 63;
    if (std::isnan(key)) return 0;
    if (key == 0) key = 0;
    const auto bits = std::bit_cast<std::uint64_t>(key);
    return (bits & kSign) != 0 ? ~bits : bits | kSign;
}

// The order bytes of a title: bytes whose plain order (unsigned, a shorter beginning first)
// is CompareTitles' order but for titles that differ only in the leading zeros of their
// numbers, which get the same bytes. Every run of digits becomes its length without the
// leading zeros and those digits; every other byte stays. The length is written so that a
// shorter run sorts first and its first byte against another title's other byte as a digit
// does: '0' to '8' for up to eight digits, else '9', the number of bytes of the length above
// nine, and those bytes, the most significant first. Two titles' bytes meet a run at the same
// place as CompareTitles does, so that lengths are compared with lengths.
//
// Each byte goes to put(byte), which answers false once it wants no more.
template <typename Put>
void OrderBytes(std::string_view title, Put put) {
    const auto putLength = [&put](std::size_t length) {
        if (length < 9) return put(static_cast<unsigned char>('0' + length));
        unsigned char bytes[sizeof length];
        std::size_t count = 0;
        for (std::size_t rest = length - 9; count == 0 || rest != 0; rest >>= 8)
            bytes[count++] = static_cast<unsigned char>(rest & 0xFF);
        if (!put('9') || !put(static_cast<unsigned char>(count))) return false;
        while (count > 0)
            if (!put(bytes[--count])) return false;
        return true;
    };
    for (std::size_t i = 0; i < title.size();) {
        if (!IsDigit(title[i])) {
            if (!put(static_cast<unsigned char>(title[i++]))) return;
            continue;
        }
        const DigitRun run = ReadDigits(title, i);
        if (!putLength(run.end - run.begin)) return;
        for (std::size_t k = run.begin; k < run.end; ++k)
            if (!put(static_cast<unsigned char>(title[k]))) return;
        i = run.end;
    }
}

// The first eight order bytes of `title`, the first the most significant, zeros past their
// end: of two titles, the one with the lower head comes first (a zero past the end sorts as
// the shorter beginning does); equal heads say nothing.
std::uint64_t OrderHead(std::string_view title) {
    std::uint64_t head = 0;
    int count = 0;
    OrderBytes(title, [&head, &count](unsigned char byte) {
        head = head << 8 | byte;
        return ++count < 8;
    });
    for (; count < 8; ++count) head <<= 8;
    return head;
}

// The length of the beginning that `a` and `b` share, shortened to end where a run of digits
// cannot go on: the order bytes of titles that share it begin with the same bytes.
std::size_t SharedBeginning(std::string_view a, std::string_view b) {
    std::size_t i = static_cast<std::size_t>(
        std::mismatch(a.begin(),
                      a.begin() + static_cast<std::ptrdiff_t>(std::min(a.size(), b.size())),
                      b.begin())
            .first -
        a.begin());
    while (i > 0 && IsDigit(a[i - 1])) --i;
    return i;
}

}  // namespace

std::vector<double> SummaryColumnKeys(const JobList& list, SummaryColumn column, double gammaB1) {
    return *SummaryColumnKeys(list, column, WorkProgress(), gammaB1);
}

std::optional<std::vector<double>> SummaryColumnKeys(const JobList& list, SummaryColumn column,
                                                     const WorkProgress& progress, double gammaB1) {
    std::vector<double> keys(list.Size());
    const std::size_t pieces = PieceCount(keys.size(), kSmallestPiece);
    const WorkPiece calculate = [&](std::size_t piece, PieceTicker& ticker) {
        const std::size_t end = PieceStart(keys.size(), pieces, piece + 1);
        for (std::size_t i = PieceStart(keys.size(), pieces, piece); i < end; ++i) {
            keys[i] = SummarySortKey(list.At(i), column, gammaB1);
            ticker.Step();
        }
    };
    if (!RunPieces(pieces, calculate, keys.size(), progress)) return std::nullopt;
    return keys;
}

void SortRowsByKey(std::vector<std::size_t>& rows, const std::vector<double>& keys,
                   bool descending) {
    SortRowsByKey(rows, keys, descending, WorkProgress());
}

bool SortRowsByKey(std::vector<std::size_t>& rows, const std::vector<double>& keys, bool descending,
                   const WorkProgress& progress) {
    // The keys beside the rows, as numbers of the same order, so that the sort reads them in
    // order rather than all over a list-sized vector and compares them as integers.
    struct Keyed {
        std::uint64_t key;
        std::size_t row;
    };
    std::vector<Keyed> keyed(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) keyed[i] = {OrderedBits(keys[rows[i]]), rows[i]};
    const auto before = [descending](const Keyed& a, const Keyed& b) {
        if (a.key != b.key) return descending ? a.key > b.key : a.key < b.key;
        return a.row < b.row;
    };
    if (!SortInParallel(keyed, before, progress)) return false;
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = keyed[i].row;
    return true;
}

void SortRowsByTitle(std::vector<std::size_t>& rows, const JobList& list, bool descending) {
    SortRowsByTitle(rows, list, descending, WorkProgress());
}

bool SortRowsByTitle(std::vector<std::size_t>& rows, const JobList& list, bool descending,
                     const WorkProgress& progress) {
    const std::size_t n = rows.size();
    // The titles copied side by side first: the comparisons that need them read one block,
    // not a million strings wherever the list allocated them. Each sorts by the first eight
    // of its order bytes past the beginning that all titles share, which decide most
    // comparisons as one integer's; the titles themselves decide the rest.
    std::vector<std::size_t> starts(n + 1);
    for (std::size_t i = 0; i < n; ++i) starts[i + 1] = starts[i] + list.At(rows[i]).title.size();
    std::string titles(starts[n], '\0');
    const std::string_view first = n > 0 ? std::string_view(list.At(rows[0]).title) : "";
    const std::size_t pieces = PieceCount(n, kSmallestPiece);
    std::vector<std::size_t> shared(pieces, first.size());
    const WorkPiece copy = [&](std::size_t piece, PieceTicker& ticker) {
        std::size_t& common = shared[piece];
        const std::size_t end = PieceStart(n, pieces, piece + 1);
        for (std::size_t i = PieceStart(n, pieces, piece); i < end; ++i) {
            const std::string& title = list.At(rows[i]).title;
            std::copy(title.begin(), title.end(),
                      titles.begin() + static_cast<std::ptrdiff_t>(starts[i]));
            common = SharedBeginning(first.substr(0, common), title);
            ticker.Step();
        }
    };
    if (!RunPieces(pieces, copy, n, ProgressPart(progress, 0, 0.1))) return false;
    const std::size_t common = *std::min_element(shared.begin(), shared.end());

    struct Titled {
        std::uint64_t head;
        std::size_t at;  // in `rows` and `starts`
    };
    std::vector<Titled> titled(n);
    const std::string_view all = titles;
    const auto title = [&all, &starts](std::size_t at) {
        return all.substr(starts[at], starts[at + 1] - starts[at]);
    };
    const WorkPiece head = [&](std::size_t piece, PieceTicker& ticker) {
        const std::size_t end = PieceStart(n, pieces, piece + 1);
        for (std::size_t i = PieceStart(n, pieces, piece); i < end; ++i) {
            titled[i] = {OrderHead(title(i).substr(common)), i};
            ticker.Step();
        }
    };
    if (!RunPieces(pieces, head, n, ProgressPart(progress, 0.1, 0.2))) return false;

    const auto before = [&](const Titled& a, const Titled& b) {
        if (a.head != b.head) return descending ? a.head > b.head : a.head < b.head;
        const int order = CompareTitles(title(a.at), title(b.at));
        if (order != 0) return descending ? order > 0 : order < 0;
        return rows[a.at] < rows[b.at];
    };
    if (!SortInParallel(titled, before, ProgressPart(progress, 0.2, 1))) return false;
    std::vector<std::size_t> sorted(n);
    for (std::size_t i = 0; i < n; ++i) sorted[i] = rows[titled[i].at];
    rows = std::move(sorted);
    return true;
}

bool SortRowsByNumber(std::vector<std::size_t>& rows, bool descending,
                      const WorkProgress& progress) {
    std::vector<std::size_t> sorted = rows;
    if (!std::is_sorted(sorted.begin(), sorted.end()) &&
        !SortInParallel(sorted, std::less<std::size_t>(), progress))
        return false;
    if (descending) std::reverse(sorted.begin(), sorted.end());
    if (progress && !progress(1, 1)) return false;
    rows = std::move(sorted);
    return true;
}

bool Governs(double usage, double over) {
    if (std::isnan(usage)) return false;
    return std::isnan(over) || usage > over;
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
    return *GroupByTitle(list, usage, WorkProgress());
}

std::optional<TitleGroups> GroupByTitle(const JobList& list, const std::vector<double>& usage,
                                        const WorkProgress& progress) {
    return GroupByTitle(list, usage, {}, progress);
}

std::optional<TitleGroups> GroupByTitle(const JobList& list, const std::vector<double>& usage,
                                        const std::vector<double>& otherUsage,
                                        const WorkProgress& progress) {
    const bool both = !otherUsage.empty();
    TitleGroups groups;
    // The titles are looked at where the list keeps them; the map lives only for this pass.
    std::unordered_map<std::string_view, std::size_t> groupOf;
    groupOf.reserve(list.Size());
    std::size_t index = 0;
    for (const JobEntry& entry : list) {
        if (progress && index % kEntriesBetweenReports == 0 && !progress(index, list.Size()))
            return std::nullopt;
        const auto [place, isNew] = groupOf.try_emplace(entry.title, groups.governing.size());
        if (isNew) {
            groups.governing.push_back(index);
            groups.cases.push_back(1);
            if (both) groups.otherGoverning.push_back(index);
        } else {
            const std::size_t group = place->second;
            ++groups.cases[group];
            if (Governs(usage[index], usage[groups.governing[group]]))
                groups.governing[group] = index;
            if (both && Governs(otherUsage[index], otherUsage[groups.otherGoverning[group]]))
                groups.otherGoverning[group] = index;
        }
        ++index;
    }
    if (progress && !progress(index, list.Size())) return std::nullopt;
    return groups;
}

}  // namespace zarkelon
