// The summary table's rows, their sort keys, the sorting and the grouping by title, and the
// same work split among the cores: the same order, a progress that moves on, a stop that
// leaves the rows as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "report/summary_order.h"
#include "report/summary_row.h"

namespace zarkelon {
namespace {

using C = SummaryColumn;

// The method's worked middle column: Fult = 34240 kgf; with F = 50 t the usage is 146.028 %
// without and 73.014 % with the most reinforcement, and the recommendation 10.1897 cm².
JobEntry Middle(double F = 50000, std::string title = "К1") {
    JobEntry e;
    e.position = kPositionMiddle;
    e.slabKind = kSlabFloor;
    e.Rbt = 10.7;
    e.Rsw = 2900;
    e.a = 40;
    e.b = 40;
    e.h0 = 20;
    e.F = F;
    e.Mz = 1000000;
    e.title = std::move(title);
    return e;
}

// The same column without moments: Fult = Fb = Rbt·h0·u = 10.7·20·240 = 51360 kgf whatever F,
// AswMax = 51360/0.8/2900 = 22.1379 cm², the recommendation AswMax·(F/Fult − 1), raised to
// AswMax/4 = 5.53448 cm² below that.
JobEntry Plain(double F, std::string title = "К1") {
    JobEntry e = Middle(F, std::move(title));
    e.Mz = 0;
    return e;
}

JobList ListOf(const std::vector<JobEntry>& entries) {
    JobList list;
    for (const JobEntry& entry : entries) list.Append(entry);
    return list;
}

TEST(SummaryRowTest, TextsAsThePageWritesThem) {
    const SummaryRow row = MakeSummaryRow(Middle(), 7);
    // The code's usage by γb1 = 0.9: (50000 + 30000·0.5 capped)/(10.7·0.9·240·20) = 1.6225.
    // A middle column uses no x0, x1 or y0: their cells are empty.
    const std::vector<std::string> expected = {"7",          "К1",
                                               "",           "внутри плана",
                                               "Перекрытие", "40 × 40",
                                               "20",         "",
                                               "",           "",
                                               "50",         "10",
                                               "0",          "10.7",
                                               "2900",       "34.2",
                                               "146.0",      "73.0",
                                               "10.2",       "нужна арматура",
                                               "162.3",      "нужна арматура"};
    EXPECT_EQ(std::vector<std::string>(row.texts.begin(), row.texts.end()), expected);
    EXPECT_EQ(row.verdict, Verdict::Reinforce);
    EXPECT_TRUE(row.defaultMaterials);
}

// Results, the recommendation and the verdict show exactly where the page shows their lines.
TEST(SummaryRowTest, ResultsOnlyWhereThePageShowsThem) {
    JobEntry incomplete = Middle();
    incomplete.b = 0;
    JobEntry noDepth = Middle();
    noDepth.h0 = 0;  // Fult = 0: an infinite usage, no verdict
    JobEntry corner = Plain(20000);
    corner.position = kPositionCorner;
    corner.b = 55;  // kept by the entry, unused by the square corner
    corner.x0 = corner.x1 = 30;
    JobEntry beyond = Plain(30000);  // an edge column whose face stands 10 cm beyond the edge
    beyond.position = kPositionEdge;
    beyond.x0 = beyond.x1 = 10;
    const struct Case {
        const char* name;
        JobEntry entry;
        const char* section;
        const char* Fult;
        const char* usage;
        const char* usageMax;
        const char* aswRec;
        const char* verdict;
        Verdict verdictValue;
        const char* noVerdict = "";
    } cases[] = {
        {"enough without reinforcement: no recommendation", Plain(30000), "40 × 40", "51.4", "58.4",
         "29.2", "", "обеспечена", Verdict::Ok},
        {"over Fult: the recommendation", Plain(80000), "40 × 40", "51.4", "155.8", "77.9", "12.3",
         "нужна арматура", Verdict::Reinforce},
        {"a little over Fult: the quarter of AswMax", Plain(60000), "40 × 40", "51.4", "116.8",
         "58.4", "5.5", "нужна арматура", Verdict::Reinforce},
        {"over twice Fult", Plain(120000), "40 × 40", "51.4", "233.6", "116.8", "", "не обеспечена",
         Verdict::Fail},
        {"incomplete inputs", incomplete, "40 × 0", "", "", "", "", "", Verdict::None},
        {"h0 = 0", noDepth, "40 × 40", "0.0", "inf", "inf", "", "", Verdict::None,
         "h0 = 0 см: рабочая высота плиты должна быть больше нуля (меню «Геометрия»)"},
        {"square corner: a × a, Fult = 6420 kgf", corner, "40 × 40", "6.4", "311.5", "155.8", "",
         "не обеспечена", Verdict::Fail},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SummaryRow row = MakeSummaryRow(c.entry, 1);
        EXPECT_EQ(row.Text(C::Section), c.section);
        EXPECT_EQ(row.Text(C::Fult), c.Fult);
        EXPECT_EQ(row.Text(C::Usage), c.usage);
        EXPECT_EQ(row.Text(C::UsageMax), c.usageMax);
        EXPECT_EQ(row.Text(C::AswRec), c.aswRec);
        EXPECT_EQ(row.Text(C::Verdict), c.verdict);
        EXPECT_EQ(row.verdict, c.verdictValue);
        EXPECT_EQ(row.noVerdict, c.noVerdict);
        // A key where the row shows a value, none where it shows nothing.
        for (C column : {C::Fult, C::Usage, C::UsageMax, C::AswRec, C::Verdict})
            EXPECT_EQ(std::isnan(SummarySortKey(c.entry, column)), row.Text(column).empty())
                << static_cast<int>(column);
    }
    // The figures as the page shows them, but no verdict by either method, and why.
    const SummaryRow row = MakeSummaryRow(beyond, 1);
    EXPECT_NE(row.Text(C::Usage), "");
    EXPECT_EQ(row.Text(C::Verdict), "");
    EXPECT_EQ(row.Text(C::Sp63Usage), "");
    EXPECT_EQ(row.Text(C::Sp63Verdict), "");
    EXPECT_EQ(row.verdict, Verdict::None);
    EXPECT_EQ(row.noVerdict,
              "x0 = 10 см меньше b/2 = 20 см: грань колонны за краем плиты (меню «Геометрия»)");
}

// The code's usage and verdict beside the design's, by the factor given: Fb = 10.7·γb1·240·20,
// 46224 kgf by 0.9 and 51360 by 1.0; empty where the code refuses the job. The row's colour
// stays the design's verdict's.
TEST(SummaryRowTest, TheCodesUsageAndVerdictByItsFactor) {
    JobEntry noPosition = Plain(30000);
    noPosition.position = 0;
    JobEntry incomplete = Plain(30000);
    incomplete.b = 0;
    // Mz = 30 t·m: the design's Fult falls with the eccentricity; the code caps the moments
    // at half the force's share, 1.5·30000/46224.
    JobEntry eccentric = Plain(30000);
    eccentric.Mz = 3000000;
    const struct Case {
        const char* name;
        JobEntry entry;
        double gammaB1;
        const char* usage;
        const char* verdict;
        double key;  // the usage in per cent, unrounded
        Verdict design;
    } cases[] = {
        {"holds", Plain(30000), 0.9, "64.9", "обеспечена", 3e6 / 46224, Verdict::Ok},
        {"holds by 1.0", Plain(30000), 1.0, "58.4", "обеспечена", 3e6 / 51360, Verdict::Ok},
        {"bars", Plain(60000), 0.9, "129.8", "нужна арматура", 6e6 / 46224, Verdict::Reinforce},
        {"beyond twice Fb", Plain(120000), 0.9, "259.6", "не обеспечена", 12e6 / 46224,
         Verdict::Fail},
        {"the code holds where the design fails", eccentric, 0.9, "97.4", "обеспечена",
         4.5e6 / 46224, Verdict::Fail},
        {"no position", noPosition, 0.9, "", "", NAN, Verdict::None},
        {"incomplete", incomplete, 1.0, "", "", NAN, Verdict::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SummaryRow row = MakeSummaryRow(c.entry, 1, c.gammaB1);
        EXPECT_EQ(row.Text(C::Sp63Usage), c.usage);
        EXPECT_EQ(row.Text(C::Sp63Verdict), c.verdict);
        EXPECT_EQ(row.verdict, c.design);
        const double key = SummarySortKey(c.entry, C::Sp63Usage, c.gammaB1);
        if (std::isnan(c.key)) {
            EXPECT_TRUE(std::isnan(key));
            EXPECT_TRUE(std::isnan(SummarySortKey(c.entry, C::Sp63Verdict, c.gammaB1)));
        } else {
            EXPECT_NEAR(key, c.key, 1e-9 * c.key);
        }
    }
    // The code's verdicts rank as the design's: holds, bars, fails.
    const double ok = SummarySortKey(Plain(30000), C::Sp63Verdict, 0.9);
    const double bars = SummarySortKey(Plain(60000), C::Sp63Verdict, 0.9);
    const double fails = SummarySortKey(Plain(120000), C::Sp63Verdict, 0.9);
    EXPECT_LT(ok, bars);
    EXPECT_LT(bars, fails);
    // The factor the keys of a whole list are made by.
    const JobList list = ListOf({Plain(30000), Plain(60000)});
    EXPECT_EQ(SummaryColumnKeys(list, C::Sp63Usage, 1.0)[1],
              SummarySortKey(Plain(60000), C::Sp63Usage, 1.0));
    EXPECT_NE(SummaryColumnKeys(list, C::Sp63Usage, 1.0)[1],
              SummaryColumnKeys(list, C::Sp63Usage, 0.9)[1]);
}

TEST(SummaryRowTest, KeysAreTheUnroundedValues) {
    const JobEntry entry = Middle();
    EXPECT_EQ(SummarySortKey(entry, C::F), 50);
    EXPECT_EQ(SummarySortKey(entry, C::Mz), 10);
    EXPECT_EQ(SummarySortKey(entry, C::Section), 1600);
    EXPECT_EQ(SummarySortKey(entry, C::Position), kPositionMiddle);
    EXPECT_NEAR(SummarySortKey(entry, C::Usage), 146.028, 5e-4);
    EXPECT_NEAR(SummarySortKey(entry, C::AswRec), 10.1897, 5e-5);
    EXPECT_LT(SummarySortKey(Plain(30000), C::Verdict), SummarySortKey(entry, C::Verdict));
    EXPECT_LT(SummarySortKey(entry, C::Verdict), SummarySortKey(Plain(120000), C::Verdict));
    EXPECT_TRUE(std::isnan(SummarySortKey(entry, C::Title)));
}

// The square corner column's section is a × a, whatever b the entry keeps: 40 × 60 keys as
// 1600 and sorts before a middle column of 45 × 45.
TEST(SummaryRowTest, ACornerColumnSortsByItsSquareSection) {
    JobEntry corner = Plain(10000, "угловая");
    corner.position = kPositionCorner;
    corner.a = 40;
    corner.b = 60;
    JobEntry middle = Plain(10000, "средняя");
    middle.a = middle.b = 45;
    EXPECT_EQ(SummarySortKey(corner, C::Section), 1600);
    EXPECT_EQ(MakeSummaryRow(corner, 1).Text(C::Section), "40 × 40");
    const JobList list = ListOf({middle, corner});
    std::vector<std::size_t> rows = {0, 1};
    SortRowsByKey(rows, SummaryColumnKeys(list, C::Section), false);
    EXPECT_EQ(rows, (std::vector<std::size_t>{1, 0}));
}

// Numbers sort as numbers (9 < 10 < 100, which as texts would be 10 < 100 < 9); the rows a
// column leaves empty come first ascending, last descending; ties keep the list's order.
TEST(SummaryOrderTest, SortsNumbersAsNumbersTiesInListOrder) {
    JobEntry incomplete = Plain(10000);
    incomplete.a = 0;
    const JobList list = ListOf(
        {Plain(100000, "a"), Plain(9000, "b"), incomplete, Plain(10000, "d"), Plain(9000, "e")});
    const struct Case {
        C column;
        bool descending;
        std::vector<std::size_t> rows;
    } cases[] = {
        {C::F, false, {1, 4, 2, 3, 0}},       {C::F, true, {0, 2, 3, 1, 4}},
        {C::Usage, false, {2, 1, 4, 3, 0}},   {C::Usage, true, {0, 3, 1, 4, 2}},
        {C::Section, false, {2, 0, 1, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.column));
        std::vector<std::size_t> rows = {0, 1, 2, 3, 4};
        SortRowsByKey(rows, SummaryColumnKeys(list, c.column), c.descending);
        EXPECT_EQ(rows, c.rows);
    }
    // Only the rows given are sorted: a grouped table sorts its governing rows alone.
    std::vector<std::size_t> some = {4, 0, 3};
    SortRowsByKey(some, SummaryColumnKeys(list, C::F), false);
    EXPECT_EQ(some, (std::vector<std::size_t>{4, 3, 0}));
}

TEST(SummaryOrderTest, TitlesCompareAsColumnMarks) {
    const struct Case {
        const char* a;
        const char* b;
        int order;
    } cases[] = {
        {"К2", "К10", -1},
        {"К10", "К2", 1},
        {"К2", "К2", 0},
        {"К02", "К2", -1},
        {"К2а", "К2б", -1},
        {"", "К1", -1},
        {"Б-1", "А-2", 1},
        {"ось 9", "ось", 1},
        {"К1-10", "К1-9", 1},
        {"К1", "к1", -1},
        {"99", "100", -1},
        {"a0", "a", 1},
        // The shared beginning ends inside a number, which is compared whole.
        {"К101", "К11", 1},
        {"К11", "К101", -1},
        {"К19", "К100", -1},
        {"К100", "К19", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(CompareTitles(c.a, c.b), c.order) << c.a << " " << c.b;

    const JobList list = ListOf({Plain(1, "К10"), Plain(1, "К2"), Plain(1, "К1"), Plain(1, "К2")});
    std::vector<std::size_t> rows = {0, 1, 2, 3};
    SortRowsByTitle(rows, list, false);
    EXPECT_EQ(rows, (std::vector<std::size_t>{2, 1, 3, 0}));
    SortRowsByTitle(rows, list, true);
    EXPECT_EQ(rows, (std::vector<std::size_t>{0, 1, 3, 2}));
}

// Each title is one column; its governing case is the highest usage, the first of equal ones;
// a case without a usage governs only where no case has one.
TEST(SummaryOrderTest, GroupsByTitleUnderTheGoverningCase) {
    JobEntry incomplete = Plain(90000, "К3");
    incomplete.b = 0;
    const JobList list = ListOf({
        Plain(30000, "К1"),  // 0
        Plain(50000, "К2"),  // 1
        Plain(60000, "К1"),  // 2: governs К1
        incomplete,          // 3: К3 without a usage
        Plain(50000, "К2"),  // 4: as high as 1, which came first
        Plain(40000, "К1"),  // 5
        Plain(20000, "К3"),  // 6: governs К3 although lighter than the incomplete case
        Plain(10000, ""),    // 7: the untitled entries are one group as well
        Plain(12000, ""),    // 8
    });
    const TitleGroups groups = GroupByTitle(list, SummaryColumnKeys(list, C::Usage));
    EXPECT_EQ(groups.governing, (std::vector<std::size_t>{2, 1, 6, 8}));
    EXPECT_EQ(groups.cases, (std::vector<std::size_t>{3, 2, 2, 2}));

    // By the code's usage the eccentric case (the design's 204.4 %, the code's 97.4 %) gives
    // way to the heavier centric one (97.3 % and 108.2 %).
    JobEntry eccentric = Plain(30000, "К1");
    eccentric.Mz = 3000000;
    const JobList cases = ListOf({Plain(30000, "К1"), eccentric, Plain(50000, "К1")});
    EXPECT_EQ(GroupByTitle(cases, SummaryColumnKeys(cases, C::Usage)).governing,
              std::vector<std::size_t>{1});
    EXPECT_EQ(GroupByTitle(cases, SummaryColumnKeys(cases, C::Sp63Usage, 0.9)).governing,
              std::vector<std::size_t>{2});

    JobList none;
    none.Append(incomplete);
    none.Append(incomplete);
    const TitleGroups noUsage = GroupByTitle(none, SummaryColumnKeys(none, C::Usage));
    EXPECT_EQ(noUsage.governing, (std::vector<std::size_t>{0}));
    EXPECT_EQ(noUsage.cases, (std::vector<std::size_t>{2}));
}

// Titles made of pieces that CompareTitles treats apart: numbers with and without leading
// zeros, numbers longer than nine digits, a long shared beginning, letters on either side of
// the digits, bytes just above them (':') and below them down to a zero byte; and sort keys
// with NaNs, zeros of both signs and ties. `beginning` starts every title.
JobList MixedList(std::size_t count, const std::string& beginning) {
    using namespace std::string_view_literals;
    static const std::string_view kPieces[] = {
        "Колонна по оси "sv,
        "К"sv,
        "к"sv,
        "A"sv,
        ":"sv,
        "0"sv,
        "00"sv,
        "7"sv,
        "09"sv,
        "10"sv,
        "99"sv,
        "100"sv,
        "123456789"sv,
        "1234567890123"sv,
        "000000000000000000001"sv,
        "-"sv,
        " этаж "sv,
        "Б"sv,
        "\x01"sv,
        "\0"sv,
        "."sv,
    };
    std::mt19937 random(20261218);
    std::uniform_int_distribution<std::size_t> piece(0, std::size(kPieces) - 1);
    std::uniform_int_distribution<int> pieces(0, 4);
    JobList list;
    for (std::size_t i = 0; i < count; ++i) {
        std::string title = beginning + (i % 3 == 0 ? "Колонна по оси " : "");
        for (int k = pieces(random); k > 0; --k) title += kPieces[piece(random)];
        list.Append(Plain(1000.0 * static_cast<double>(i % 7), title));
    }
    return list;
}

std::vector<double> MixedKeys(std::size_t count) {
    const double kValues[] = {std::numeric_limits<double>::quiet_NaN(),
                              -std::numeric_limits<double>::infinity(),
                              -1e300,
                              -2.5,
                              -0.0,
                              0.0,
                              1e-310,
                              3,
                              146.028,
                              std::numeric_limits<double>::infinity()};
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> value(0, std::size(kValues) - 1);
    std::vector<double> keys(count);
    for (double& key : keys) key = kValues[value(random)];
    return keys;
}

// All the rows, and a part of them in an order of its own, as a grouped table sorts them.
std::vector<std::vector<std::size_t>> RowSets(std::size_t count) {
    std::vector<std::size_t> all(count);
    std::iota(all.begin(), all.end(), std::size_t{0});
    std::vector<std::size_t> some;
    for (std::size_t i = count; i-- > 0;)
        if (i % 3 != 1) some.push_back(i);
    return {all, some};
}

// The sorts split among the cores give the order of one plain sort by the same rules: titles
// by CompareTitles, keys as numbers with the NaNs first, ties in the list's order; also for
// titles that all begin with a number, which their shared beginning must not cut.
TEST(SummaryOrderTest, LongListsSortAsOnePlainSortDoes) {
    constexpr std::size_t kCount = 50000;  // pieces enough for rounds of merging, one odd
    for (const char* beginning : {"", "К1"}) {
        const JobList list = MixedList(kCount, beginning);
        for (const std::vector<std::size_t>& rows : RowSets(kCount)) {
            for (const bool descending : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << "titles from \"" << beginning << "\", " << rows.size()
                             << " rows, descending " << descending);
                std::vector<std::size_t> expected = rows;
                std::sort(expected.begin(), expected.end(), [&](std::size_t a, std::size_t b) {
                    const int order = CompareTitles(list.At(a).title, list.At(b).title);
                    if (order != 0) return descending ? order > 0 : order < 0;
                    return a < b;
                });
                std::vector<std::size_t> sorted = rows;
                SortRowsByTitle(sorted, list, descending);
                EXPECT_TRUE(sorted == expected);
            }
        }
    }

    const std::vector<double> keys = MixedKeys(kCount);
    const auto keyLess = [](double a, double b) {
        if (std::isnan(a)) return !std::isnan(b);
        return !std::isnan(b) && a < b;
    };
    for (const std::vector<std::size_t>& rows : RowSets(kCount)) {
        for (const bool descending : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "keys, " << rows.size() << " rows, descending " << descending);
            std::vector<std::size_t> expected = rows;
            std::sort(expected.begin(), expected.end(), [&](std::size_t a, std::size_t b) {
                const bool less =
                    descending ? keyLess(keys[b], keys[a]) : keyLess(keys[a], keys[b]);
                const bool greater =
                    descending ? keyLess(keys[a], keys[b]) : keyLess(keys[b], keys[a]);
                return less || (!greater && a < b);
            });
            std::vector<std::size_t> sorted = rows;
            SortRowsByKey(sorted, keys, descending);
            EXPECT_TRUE(sorted == expected);
        }
    }

    // The keys calculated on the cores are each entry's own.
    const JobList list = MixedList(kCount, "");
    const std::vector<double> usage = SummaryColumnKeys(list, C::Usage);
    ASSERT_EQ(usage.size(), kCount);
    std::size_t same = 0;
    for (std::size_t i = 0; i < kCount; ++i) {
        const double one = SummarySortKey(list.At(i), C::Usage);
        same += usage[i] == one || (std::isnan(usage[i]) && std::isnan(one));
    }
    EXPECT_EQ(same, kCount);
}

// The progress moves on to its end; a progress that answers false stops the work at once,
// and the rows and keys are left as they were.
TEST(SummaryOrderTest, ProgressMovesOnAndAStopChangesNothing) {
    constexpr std::size_t kCount = 50000;
    const JobList list = MixedList(kCount, "");
    const std::vector<double> keys = MixedKeys(kCount);
    const std::vector<std::size_t> rows = RowSets(kCount)[1];
    using Step = std::function<bool(std::vector<std::size_t>&, const WorkProgress&)>;
    const struct Case {
        const char* what;
        Step step;
    } cases[] = {
        {"title", [&](std::vector<std::size_t>& r,
                      const WorkProgress& p) { return SortRowsByTitle(r, list, true, p); }},
        {"key", [&](std::vector<std::size_t>& r,
                    const WorkProgress& p) { return SortRowsByKey(r, keys, false, p); }},
        {"number", [](std::vector<std::size_t>& r,
                      const WorkProgress& p) { return SortRowsByNumber(r, false, p); }},
        {"keys of a column",
         [&](std::vector<std::size_t>&, const WorkProgress& p) {
             return SummaryColumnKeys(list, C::Usage, p).has_value();
         }},
        {"groups", [&](std::vector<std::size_t>&,
                       const WorkProgress& p) { return GroupByTitle(list, keys, p).has_value(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Heard to the end: the share never goes back and ends at the whole.
        std::vector<std::size_t> sorted = rows;
        double share = 0;
        bool back = false;
        int reports = 0;
        const WorkProgress heard = [&](std::uintmax_t done, std::uintmax_t total) {
            const double now = total ? static_cast<double>(done) / static_cast<double>(total) : 1;
            back = back || now < share;
            share = now;
            ++reports;
            return true;
        };
        EXPECT_TRUE(c.step(sorted, heard));
        EXPECT_FALSE(back);
        EXPECT_EQ(share, 1);
        ASSERT_GE(reports, 2);  // at the start and at the end at least
        // Stopped at its first report, at the first past half-way, or at its end, after the
        // work is done (how many reports come between depends on the threads' pace): false,
        // no report after the stop, and the rows as they were.
        const std::function<bool(double)> stops[] = {
            [](double) { return true; },
            [](double at) { return at >= 0.5; },
            [](double at) { return at >= 1; },
        };
        for (const auto& stop : stops) {
            bool stopped = false;
            int after = 0;
            sorted = rows;
            EXPECT_FALSE(c.step(sorted, [&](std::uintmax_t done, std::uintmax_t total) {
                after += stopped;
                stopped = stopped ||
                          stop(total ? static_cast<double>(done) / static_cast<double>(total) : 1);
                return !stopped;
            }));
            EXPECT_TRUE(stopped);
            EXPECT_EQ(after, 0);
            EXPECT_TRUE(sorted == rows);
        }
    }
}

}  // namespace
}  // namespace zarkelon
