// The list's report: which page is which for a small floor, each method's governing case where
// the two disagree, the furniture every page carries, the title block with the adopted method,
// the summary's header repeated and its colours, the contents' page numbers, and the design's
// result page kept as the job prints it.
#include "report/floor_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "jobs/job_list.h"
#include "report/page_layout.h"
#include "report/sp63_page.h"
#include "surface/recording_surface.h"
#include "worked.h"

namespace zarkelon {
namespace {

constexpr PrintSetup k600Dpi{600, 600, 6.25f, 6.25f};
// A4 less margins of 10 points, as the PDFs are printed on.
constexpr ReportSheet kA4{7.99, 11.41, 96, 96};

JobEntry Entry(JobRecord job, const char* title, double F) {
    job.title = title;
    job.F = F;
    return EntryFromJob(job);
}

// Three columns, seven cases, each column's cases apart in the list; the largest force of a
// column governs it, as its usage grows with the force at a fixed moment.
JobList Floor() {
    JobList list;
    list.Append(Entry(testing::MiddleJob(), "К1", 20000));  // 0
    list.Append(Entry(testing::EdgeJob(), "К2", 20000));    // 1
    list.Append(Entry(testing::MiddleJob(), "К1", 60000));  // 2: governs К1
    list.Append(Entry(testing::CornerJob(), "К3", 10000));  // 3
    list.Append(Entry(testing::EdgeJob(), "К2", 50000));    // 4: governs К2
    list.Append(Entry(testing::MiddleJob(), "К1", 40000));  // 5
    list.Append(Entry(testing::CornerJob(), "К3", 20000));  // 6: governs К3
    return list;
}

FloorReport Report(const JobList& list, bool perEntry, const ReportSheet& sheet = kA4,
                   ReportTitle title = {}) {
    FloorReportOptions options;
    options.perEntry = perEntry;
    options.today = "19.12.2026";
    return *FloorReport::Make(list, title, options, sheet);
}

std::vector<std::string> TextsOf(const FloorReport& report, std::size_t page) {
    RecordingSurface surface;
    report.DrawPage(surface, PagePictures{}, k600Dpi, page);
    std::vector<std::string> texts;
    for (const RecordedCall& call : surface.Calls())
        if (call.kind == CallKind::TextOut) texts.push_back(call.text);
    return texts;
}

bool Has(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

using K = ReportPageKind;

TEST(FloorReportTest, PagesOfASmallFloorInOrder) {
    const JobList list = Floor();
    struct Case {
        bool perEntry;
        std::vector<ReportPage> pages;
    } cases[] = {
        {false,
         {{K::Title, 0},
          {K::Contents, 0},
          {K::Summary, 0},
          {K::Result, 2},
          {K::Listing, 2},
          {K::Code, 2},
          {K::Result, 4},
          {K::Listing, 4},
          {K::Code, 4},
          {K::Result, 6},
          {K::Listing, 6},
          {K::Code, 6}}},
        // Every case, column by column, each column's in the list's order.
        {true,
         {{K::Title, 0},   {K::Contents, 0}, {K::Summary, 0}, {K::Result, 0},  {K::Listing, 0},
          {K::Code, 0},    {K::Result, 2},   {K::Listing, 2}, {K::Code, 2},    {K::Result, 5},
          {K::Listing, 5}, {K::Code, 5},     {K::Result, 1},  {K::Listing, 1}, {K::Code, 1},
          {K::Result, 4},  {K::Listing, 4},  {K::Code, 4},    {K::Result, 3},  {K::Listing, 3},
          {K::Code, 3},    {K::Result, 6},   {K::Listing, 6}, {K::Code, 6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.perEntry ? "per entry" : "per column");
        const FloorReport report = Report(list, c.perEntry);
        ASSERT_EQ(report.PageCount(), c.pages.size());
        for (std::size_t i = 0; i < c.pages.size(); ++i) {
            SCOPED_TRACE("page " + std::to_string(i + 1));
            EXPECT_EQ(report.PageAt(i + 1).kind, c.pages[i].kind);
            if (c.pages[i].kind == K::Result || c.pages[i].kind == K::Listing ||
                c.pages[i].kind == K::Code) {
                EXPECT_EQ(report.PageAt(i + 1).index, c.pages[i].index);
            }
        }
        ASSERT_EQ(report.ColumnCount(), 3u);
        EXPECT_EQ(report.GoverningEntry(0), 2u);
        EXPECT_EQ(report.GoverningEntry(1), 4u);
        EXPECT_EQ(report.GoverningEntry(2), 6u);
        EXPECT_EQ(report.CaseCount(0), 3u);
        EXPECT_EQ(report.CaseCount(2), 2u);
    }
}

TEST(FloorReportTest, ContentsGiveEachColumnsFirstPage) {
    const JobList list = Floor();
    struct Case {
        bool perEntry;
        std::vector<std::string> pages;  // К1, К2, К3
    } cases[] = {{false, {"4", "7", "10"}}, {true, {"4", "13", "19"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.perEntry ? "per entry" : "per column");
        const FloorReport report = Report(list, c.perEntry);
        const std::vector<std::string> texts = TextsOf(report, 2);
        // Each column's line: its title, cases, governing entry and page, in that order.
        const char* titles[] = {"К1", "К2", "К3"};
        // The adopted method's first: here both agree.
        const char* governing[] = {"по СП 63: №3, по методу программы: №3",
                                   "по СП 63: №5, по методу программы: №5",
                                   "по СП 63: №7, по методу программы: №7"};
        for (std::size_t column = 0; column < 3; ++column) {
            SCOPED_TRACE(titles[column]);
            const auto at = std::find(texts.begin(), texts.end(), titles[column]);
            ASSERT_LE(at + 3, texts.end());
            EXPECT_EQ(at[2], governing[column]);
            EXPECT_EQ(at[3], c.pages[column]);
            EXPECT_EQ(report.PageAt(std::stoul(c.pages[column])).kind, K::Result);
        }
        EXPECT_TRUE(Has(texts, "Сводная таблица"));
    }
}

TEST(FloorReportTest, EveryPageCarriesItsNumberInTheFrame) {
    const JobList list = Floor();
    const FloorReport report = Report(list, false);
    for (std::size_t page = 1; page <= report.PageCount(); ++page) {
        SCOPED_TRACE(page);
        RecordingSurface surface;
        report.DrawPage(surface, PagePictures{}, k600Dpi, page);
        const std::vector<RecordedCall>& calls = surface.Calls();
        // The number is the page's last text, inside the last box drawn: the frame.
        auto text = std::find_if(calls.rbegin(), calls.rend(),
                                 [](const RecordedCall& c) { return c.kind == CallKind::TextOut; });
        auto frame = std::find_if(calls.rbegin(), calls.rend(), [](const RecordedCall& c) {
            return c.kind == CallKind::Rectangle;
        });
        ASSERT_NE(text, calls.rend());
        ASSERT_NE(frame, calls.rend());
        EXPECT_EQ(text->text, "Лист " + std::to_string(page) + " из 12");
        EXPECT_EQ(text->origin, (Point{0, 0}));  // the listing's page moves its origin up
        EXPECT_GT(text->args[1], frame->args[1]);
        EXPECT_LT(text->args[1], frame->args[3]);
    }
    // A case page's frame names its entry; the design's pages are for reference here.
    EXPECT_TRUE(Has(TextsOf(report, 4), "Задание №3, К1 — справочно"));
    EXPECT_TRUE(Has(TextsOf(report, 5), "Задание №3, К1 — справочно"));
    EXPECT_TRUE(Has(TextsOf(report, 6), "Задание №3, К1"));
}

// A user's note tells the load case apart: beside the title in the summary, and in the frame of
// the case's pages with its number and title.
TEST(FloorReportTest, AnEntrysNoteStandsBesideItsTitle) {
    JobList list = Floor();
    list.SetNote(2, "с2");
    const FloorReport report = Report(list, false);
    EXPECT_TRUE(Has(TextsOf(report, 3), "К1 — с2"));
    EXPECT_TRUE(Has(TextsOf(report, 4), "Задание №3, К1 — с2 — справочно"));
    EXPECT_TRUE(Has(TextsOf(report, 6), "Задание №3, К1 — с2"));
    // A note too long for the frame is cut, never the mark of reference.
    list.SetNote(2, std::string(300, 'n'));
    const std::vector<std::string> texts = TextsOf(Report(list, false), 4);
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& text) {
        return text.starts_with("Задание №3, К1 — nnn") && text.ends_with("… — справочно");
    }));
}

TEST(FloorReportTest, TitlePageShowsTheBlockAndTheMethods) {
    const JobList list = Floor();
    const ReportTitle title{"Жилой дом, корпус 2", "Перекрытие 3-го этажа", "Иванов", "Петров", ""};
    const std::vector<std::string> texts = TextsOf(Report(list, false, kA4, title), 1);
    for (const char* text :
         {"Объект", "Жилой дом, корпус 2", "Раздел / этаж", "Перекрытие 3-го этажа", "Исполнитель",
          "Иванов", "Проверил", "Петров", "Дата",
          // No date of its own: the day the report is made.
          "19.12.2026", "Заданий в списке", "7", "Колонн", "3"})
        EXPECT_TRUE(Has(texts, text)) << text;
    EXPECT_TRUE(Has(texts, ProgramLine()));
    for (const std::string& method : MethodLines(kDefaultGammaB1))
        EXPECT_TRUE(Has(texts, method)) << method;
    EXPECT_TRUE(Has(texts, "проверка по СП 63.13330.2018 (пп. 8.1.46–8.1.52), γb1 = 0.9"));
    // The adopted method's row, its label on two lines: the list's own or the default.
    EXPECT_TRUE(Has(texts, "Метод расчета,"));
    EXPECT_TRUE(Has(texts, "принятый в проекте"));
    EXPECT_TRUE(Has(texts, "СП 63.13330.2018, γb1 = 0.9 (метод программы справочно)"));
    ReportTitle design = title;
    design.adoptedMethod = CheckMethod::Design;
    design.gammaB1 = 1.0;
    const std::vector<std::string> designs = TextsOf(Report(list, false, kA4, design), 1);
    EXPECT_TRUE(Has(designs, "метод программы (СП 63.13330.2018 справочно, γb1 = 1.0)"));
    EXPECT_TRUE(Has(designs, "проверка по СП 63.13330.2018 (пп. 8.1.46–8.1.52), γb1 = 1.0"));

    ReportTitle dated = title;
    dated.date = "01.02.2027";
    EXPECT_TRUE(Has(TextsOf(Report(list, false, kA4, dated), 1), "01.02.2027"));
}

TEST(FloorReportTest, SummaryOverSeveralPagesRepeatsItsHeader) {
    const JobList list = Floor();
    // A short sheet, so that the seven rows need more than one page.
    const ReportSheet shortSheet{7.99, 2.4, 96, 96};
    const FloorReport report = Report(list, false, shortSheet);
    const std::size_t rows = report.SummaryRowsPerPage();
    ASSERT_GE(rows, 2u);
    ASSERT_LT(rows, 7u);
    std::vector<std::size_t> summaryPages;
    for (std::size_t page = 1; page <= report.PageCount(); ++page)
        if (report.PageAt(page).kind == K::Summary) summaryPages.push_back(page);
    ASSERT_EQ(summaryPages.size(), (7 + rows - 1) / rows);
    // The rows, column by column, the governing case of each marked: entries 1, 3*, 6 of К1,
    // 2, 5* of К2, 4, 7* of К3; read down the column under the header "№".
    std::vector<std::string> numbers;
    for (const std::size_t page : summaryPages) {
        SCOPED_TRACE(page);
        RecordingSurface surface;
        report.DrawPage(surface, PagePictures{}, k600Dpi, page);
        std::vector<std::string> texts;
        for (const RecordedCall& call : surface.Calls())
            if (call.kind == CallKind::TextOut) texts.push_back(call.text);
        for (const char* header : {"№", "Название", "Fult,", "Прочность", "по СП 63"})
            EXPECT_TRUE(Has(texts, header)) << header;
        const auto header = std::find_if(
            surface.Calls().begin(), surface.Calls().end(),
            [](const RecordedCall& c) { return c.kind == CallKind::TextOut && c.text == "№"; });
        ASSERT_NE(header, surface.Calls().end());
        for (auto call = header + 1; call != surface.Calls().end(); ++call)
            if (call->kind == CallKind::TextOut && call->args[0] == header->args[0])
                numbers.push_back(call->text);
    }
    EXPECT_EQ(numbers, (std::vector<std::string>{"1", "3 *", "6", "2", "5 *", "4", "7 *"}));
}

// The rows take the adopted method's verdicts' colours; the legend and the names over the
// results say which method that is.
TEST(FloorReportTest, SummaryRowsTakeTheAdoptedVerdictsColours) {
    JobList list;
    list.Append(Entry(testing::MiddleJob(), "К1", 20000));
    // Far beyond what the slab holds even with the most reinforcement, by either method.
    list.Append(Entry(testing::MiddleJob(), "К2", 400000));
    // 185.0 % by the design, which reinforcement helps; 64.9 % by the code.
    JobRecord bent = testing::MiddleJob();
    bent.Mz = 3000000;
    list.Append(Entry(bent, "К3", 20000));
    struct Case {
        CheckMethod adopted;
        int reinforceFills;
        const char* designBand;
        const char* codeBand;
        const char* legend;
    } cases[] = {
        {CheckMethod::Sp63, 0, "по методу программы (справочно)", "по СП 63",
         "* — определяющий случай колонны по принятому в проекте методу (СП 63.13330.2018, "
         "γb1 = 0.9): наибольшее использование без поперечной арматуры"},
        {CheckMethod::Design, 1, "по методу программы", "по СП 63 (справочно)",
         "* — определяющий случай колонны по принятому в проекте методу (метод программы, "
         "γb1 = 0.9): наибольшее использование без поперечной арматуры"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.adopted));
        ReportTitle title;
        title.adoptedMethod = c.adopted;
        const FloorReport report = Report(list, false, kA4, title);
        RecordingSurface surface;
        report.DrawPage(surface, PagePictures{}, k600Dpi, 3);
        ASSERT_EQ(report.PageAt(3).kind, K::Summary);
        int failFills = 0, reinforceFills = 0;
        for (const RecordedCall& call : surface.Calls()) {
            if (call.kind != CallKind::Rectangle) continue;
            if (call.brush.colour == kReportFailColour) ++failFills;
            if (call.brush.colour == kReportReinforceColour) ++reinforceFills;
        }
        EXPECT_EQ(failFills, 1);
        EXPECT_EQ(reinforceFills, c.reinforceFills);
        const std::vector<std::string> texts = TextsOf(report, 3);
        EXPECT_TRUE(Has(texts, c.designBand));
        EXPECT_TRUE(Has(texts, c.codeBand));
        EXPECT_TRUE(Has(texts, c.legend));
    }
}

// A column whose two cases the methods rank the other way round: the design's pages are of the
// design's governing case, the code's page of the code's, which its frame names; the contents
// give both, the adopted method's first, and the summary marks the adopted one's.
TEST(FloorReportTest, EachMethodsPagesAreOfItsOwnGoverningCase) {
    JobList list;
    JobRecord bent = testing::MiddleJob();
    bent.Mz = 3000000;
    list.Append(Entry(bent, "К2", 20000));  // 0: 185.0 % by the design, 64.9 % by the code
    JobRecord straight = testing::MiddleJob();
    straight.Mz = 0;
    list.Append(Entry(straight, "К2", 40000));  // 1: 77.9 % and 86.5 %
    list.SetNote(1, "сочетание 2");
    const auto codeLines = [](const JobEntry& entry) {
        std::vector<std::string> lines;
        for (const Sp63PageLine& line : LayOutSp63Page(entry, CheckBySp63(entry, 0.9)).lines)
            lines.push_back(line.text);
        return lines;
    };
    struct Case {
        CheckMethod adopted;
        const char* contents;
        const char* designFrame;
        const char* codeFrame;
        std::vector<std::string> marks;  // the summary's numbers
    } cases[] = {
        {CheckMethod::Sp63,
         "по СП 63: №2, по методу программы: №1",
         "Задание №1, К2 — справочно",
         "Задание №2, К2 — сочетание 2",
         {"1", "2 *"}},
        {CheckMethod::Design,
         "по методу программы: №1, по СП 63: №2",
         "Задание №1, К2",
         "Задание №2, К2 — сочетание 2 — справочно",
         {"1 *", "2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.adopted));
        ReportTitle title;
        title.adoptedMethod = c.adopted;
        const FloorReport report = Report(list, false, kA4, title);
        ASSERT_EQ(report.PageCount(), 6u);
        EXPECT_EQ(report.GoverningEntry(0, CheckMethod::Design), 0u);
        EXPECT_EQ(report.GoverningEntry(0, CheckMethod::Sp63), 1u);
        EXPECT_EQ(report.GoverningEntry(0), c.adopted == CheckMethod::Design ? 0u : 1u);
        EXPECT_EQ(report.PageAt(4).kind, K::Result);
        EXPECT_EQ(report.PageAt(4).index, 0u);
        EXPECT_EQ(report.PageAt(5).index, 0u);
        EXPECT_EQ(report.PageAt(6).kind, K::Code);
        EXPECT_EQ(report.PageAt(6).index, 1u);

        EXPECT_TRUE(Has(TextsOf(report, 2), c.contents));
        EXPECT_TRUE(Has(TextsOf(report, 4), c.designFrame));
        EXPECT_TRUE(Has(TextsOf(report, 5), c.designFrame));
        const std::vector<std::string> code = TextsOf(report, 6);
        EXPECT_TRUE(Has(code, c.codeFrame));
        // The code's page is the check of case 2, not of the design's case 1.
        const std::vector<std::string> governing = codeLines(list.At(1));
        for (const std::string& line : governing) EXPECT_TRUE(Has(code, line)) << line;
        std::size_t others = 0;
        for (const std::string& line : codeLines(list.At(0))) {
            if (Has(governing, line)) continue;
            ++others;
            EXPECT_FALSE(Has(code, line)) << line;
        }
        EXPECT_GT(others, 3u);
        // Case 1's design page: its result, 185.0 % used.
        const std::vector<std::string> design = TextsOf(report, 4);
        EXPECT_TRUE(std::any_of(design.begin(), design.end(), [](const std::string& text) {
            return text.find("185.0") != std::string::npos;
        }));

        std::vector<std::string> numbers;
        const std::vector<std::string> summary = TextsOf(report, 3);
        for (const std::string& text : summary)
            if (text == "1" || text == "1 *" || text == "2" || text == "2 *")
                numbers.push_back(text);
        EXPECT_EQ(numbers, c.marks);
    }
    // Page by entry, every case has its own three pages, whatever governs.
    const FloorReport perEntry = Report(list, true);
    ASSERT_EQ(perEntry.PageCount(), 9u);
    EXPECT_EQ(perEntry.PageAt(6).index, 0u);
    EXPECT_EQ(perEntry.PageAt(9).index, 1u);
}

// The contents over several pages: the summary's line gives the page the summary starts on,
// and each column's its first case page.
TEST(FloorReportTest, ContentsOverSeveralPagesGiveTheSummarysPage) {
    JobList list;
    for (int i = 0; i < 130; ++i)
        list.Append(Entry(testing::MiddleJob(), ("К" + std::to_string(i + 1)).c_str(), 20000));
    const FloorReport report = Report(list, false);
    std::size_t contents = 0, summary = 0;
    for (std::size_t page = 1; page <= report.PageCount(); ++page) {
        if (report.PageAt(page).kind == K::Contents) ++contents;
        if (report.PageAt(page).kind == K::Summary && summary == 0) summary = page;
    }
    ASSERT_GE(contents, 3u);
    EXPECT_EQ(summary, 2 + contents);
    const std::vector<std::string> first = TextsOf(report, 2);
    const auto line = std::find(first.begin(), first.end(), "Сводная таблица");
    ASSERT_NE(line, first.end());
    EXPECT_EQ(line[1], std::to_string(summary));
    // The last column's line, on the last page of the contents.
    const std::vector<std::string> last = TextsOf(report, 1 + contents);
    const auto column = std::find(last.begin(), last.end(), "К130");
    ASSERT_LE(column + 3, last.end());
    EXPECT_EQ(report.PageAt(std::stoul(column[3])).kind, K::Result);
    EXPECT_EQ(report.PageAt(std::stoul(column[3])).index, 129u);
    EXPECT_EQ(std::stoul(column[3]), report.PageCount() - 2);
}

TEST(FloorReportTest, ResultPageIsTheJobsPrintoutWithTheDimensionsValues) {
    JobList list;
    list.Append(Entry(testing::EdgeJob(), "К1", 50000));
    const FloorReport report = Report(list, false);
    ASSERT_EQ(report.PageAt(4).kind, K::Result);
    RecordingSurface inReport;
    report.DrawPage(inReport, PagePictures{}, k600Dpi, 4);
    JobRecord job = CalculatedJob(list.At(0), true);
    RecordingSurface printed;
    PrintPage(printed, job, PagePictures{}, k600Dpi, PrintedPage::Result);
    // The printout's calls come first, the same but for the labels of the dimensions; the
    // frame follows.
    ASSERT_GT(inReport.Calls().size(), printed.Calls().size());
    std::vector<std::string> labels;
    for (std::size_t i = 0; i < printed.Calls().size(); ++i) {
        const RecordedCall& a = printed.Calls()[i];
        const RecordedCall& b = inReport.Calls()[i];
        ASSERT_EQ(a.kind, b.kind) << i;
        if (a.kind == CallKind::TextOut && a.text != b.text) {
            labels.push_back(a.text + " → " + b.text);
            continue;
        }
        EXPECT_EQ(a.args, b.args) << i;
        EXPECT_EQ(a.text, b.text) << i;
    }
    // EdgeJob: a = b = 40, x0 = 30, h0 = 20 cm.
    EXPECT_EQ(labels, (std::vector<std::string>{"x0 → x0 = 30", "a → a = 40", "b → b = 40",
                                                "h0/2 → h0/2 = 10"}));
}

TEST(FloorReportTest, CodePageFitsAboveTheFrame) {
    const JobList list = Floor();
    const FloorReport report = Report(list, false);
    for (std::size_t page = 1; page <= report.PageCount(); ++page) {
        if (report.PageAt(page).kind != K::Code) continue;
        SCOPED_TRACE(page);
        RecordingSurface surface;
        report.DrawPage(surface, PagePictures{}, k600Dpi, page);
        int frameTop = 0, lowestText = 0;
        std::size_t texts = 0;
        for (const RecordedCall& call : surface.Calls()) {
            if (call.kind == CallKind::Rectangle) frameTop = call.args[1];
            if (call.kind == CallKind::TextOut) ++texts;
        }
        for (const RecordedCall& call : surface.Calls())
            if (call.kind == CallKind::TextOut && call.args[1] < frameTop)
                lowestText = std::max(lowestText, call.args[1]);
        EXPECT_GT(texts, 10u);
        EXPECT_LT(lowestText, frameTop);
        EXPECT_TRUE(Has(TextsOf(report, page),
                        "Проверка на продавливание по СП 63.13330.2018 (пп. 8.1.46–8.1.52), "
                        "γb1 = 0.9"));
    }
}

TEST(FloorReportTest, AnIncompleteEntryHasItsPagesToo) {
    JobList list;
    JobRecord incomplete = testing::MiddleJob();
    incomplete.a = 0;
    list.Append(Entry(incomplete, "К1", 20000));
    const FloorReport report = Report(list, false);
    ASSERT_EQ(report.PageCount(), 6u);
    EXPECT_TRUE(Has(TextsOf(report, 4), "Ввод не завершен!"));
    EXPECT_EQ(report.PageAt(5).kind, K::Listing);
    EXPECT_EQ(TextsOf(report, 5).back(), "Лист 5 из 6");
    const std::vector<std::string> code = TextsOf(report, 6);
    EXPECT_TRUE(std::any_of(code.begin(), code.end(), [](const std::string& text) {
        return text.starts_with("Проверка не выполнена: ");
    }));
}

TEST(FloorReportTest, TextsCut) {
    EXPECT_EQ(CutText("К-12", 4), "К-12");
    EXPECT_EQ(CutText("на асим. углу", 8), "на асим…");
    EXPECT_EQ(CutText("abc", 0), "");
}

}  // namespace
}  // namespace zarkelon
