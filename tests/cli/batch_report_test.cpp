// The batch report and the command line: texts, CSV columns, errors.
#include "cli/batch_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cli/command_line.h"
#include "jobs/job_file.h"
#include "report/csv_report.h"
#include "report/text_report.h"
#include "scratch_folder.h"
#include "worked.h"

namespace zarkelon {
namespace {

JobEntry MiddleEntry() {
    JobEntry e;
    e.position = 1;
    e.slabKind = 1;
    e.Rbt = 10.7;
    e.Rsw = 2900;
    e.a = 40;
    e.b = 40;
    e.h0 = 20;
    e.F = 50000;
    e.Mz = 1000000;
    return e;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> SplitCsv(const std::string& row) {
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const char c = row[i];
        if (quoted && c == '"' && i + 1 < row.size() && row[i + 1] == '"') {
            field += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    fields.push_back(field);
    return fields;
}

double Number(const std::string& text) {
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(result.ptr, text.data() + text.size()) << text;
    return value;
}

// The worked examples, then `count` entries made from them: loads scaled up and down across
// the recommendation's bounds, capitals switched, incomplete and unknown-position jobs, and
// titles with the CSV's separator and quote.
JobList VariedList(std::size_t count) {
    JobList worked;
    EXPECT_EQ(ReadJobFile(ZARKELON_EXAMPLE_FILE, worked), std::nullopt);
    JobList list = worked;
    for (std::size_t i = 0; i < count; ++i) {
        JobEntry e = worked.At(i % worked.Size());
        e.F *= 0.2 + 0.15 * static_cast<double>(i % 13);
        e.Mz *= static_cast<double>(i % 3);
        if (i % 4 == 1) e.hasCapital = !e.hasCapital;
        if (i % 7 == 3) e.a = 0;
        if (i % 11 == 5) e.position = 0;
        e.title = i % 17 == 0 ? "Колонна \"К-" + std::to_string(i) + "\", ось 3"
                              : (i % 2 ? "" : "К-" + std::to_string(i));
        list.Append(e);
    }
    return list;
}

// The report of `path` as RunBatchReport writes it, with its status and error lines.
struct RunResult {
    int status;
    std::string out, err;
};

RunResult RunReport(const std::string& path, bool detailed, bool csv) {
    std::ostringstream out, err;
    const int status = RunBatchReport(path, detailed, csv, out, err);
    return {status, out.str(), err.str()};
}

// Keeps what it is given, after calling `onFirstWrite` before its first bytes.
class FirstWriteHook : public std::stringbuf {
public:
    explicit FirstWriteHook(std::function<void()> onFirstWrite)
        : onFirstWrite_(std::move(onFirstWrite)) {}

protected:
    std::streamsize xsputn(const char* text, std::streamsize n) override {
        Fire();
        return std::stringbuf::xsputn(text, n);
    }
    int_type overflow(int_type c) override {
        Fire();
        return std::stringbuf::overflow(c);
    }

private:
    void Fire() {
        if (onFirstWrite_) std::exchange(onFirstWrite_, nullptr)();
    }
    std::function<void()> onFirstWrite_;
};

// Takes `room` bytes, then refuses every write, leaving `error` in errno as a full disk does
// (0: a stream that tells no cause); counts the writes offered after the first refusal.
class FullOutput : public std::streambuf {
public:
    FullOutput(std::size_t room, int error) : room_(room), error_(error) {}
    int writesAfterRefusal = 0;

protected:
    std::streamsize xsputn(const char*, std::streamsize n) override {
        if (refused_) ++writesAfterRefusal;
        const auto taken = std::min(room_, static_cast<std::size_t>(n));
        room_ -= taken;
        if (taken < static_cast<std::size_t>(n)) Refuse();
        return static_cast<std::streamsize>(taken);
    }
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        return xsputn(nullptr, 1) == 1 ? c : traits_type::eof();
    }

private:
    void Refuse() {
        refused_ = true;
        errno = error_;
    }
    std::size_t room_;
    int error_;
    bool refused_ = false;
};

TEST(BatchReportTest, TextReportOfEachEntryInOrder) {
    JobList list;
    list.Append(MiddleEntry());
    JobEntry incomplete = MiddleEntry();
    incomplete.title = "Без нагрузки";
    incomplete.F = incomplete.Mz = 0;
    list.Append(incomplete);
    JobEntry unknown = MiddleEntry();
    unknown.position = 0;
    list.Append(unknown);

    const auto lines = SplitLines(TextReport(list, false));
    std::vector<std::string> expected = {"Задание №1"};
    expected.insert(expected.end(), testing::WorkedMiddlePage().begin(),
                    testing::WorkedMiddlePage().end());
    const std::vector<std::string> rest = {
        testing::kWorkedMiddleVerdict,
        "",
        "Задание №2",
        "Без нагрузки",
        "Расчетные сопротивления:  бетон  Rbt = 10.7 кг/см2,  арматура  Rsw = 2900 кг/см2.",
        "Геометрия:  колонна внутри плана плиты без капители (базы);  a = 40 см,  b = 40 см,  "
        "h0 = 20 см.",
        "Нагрузки:  F = 0 т,  Mz = 0 т*м,  My = 0 т*м.  - Приложены к колонне со стороны "
        "перекрытия.",
        "Ввод не завершен!",
        "Не заданы: нагрузка F (меню «Нагрузки»).",
        "",
        "Задание №3",
        "Расчетные сопротивления:  бетон  Rbt = 10.7 кг/см2,  арматура  Rsw = 2900 кг/см2.",
        "Нагрузки:  F = 50 т,  Mz = 10 т*м,  My = 0 т*м.  - Приложены к колонне со стороны "
        "перекрытия.",
        "",
    };
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_EQ(lines, expected);
}

TEST(BatchReportTest, DetailedAddsTheListingOnlyWhereTheScreenShowsIt) {
    JobList list;
    list.Append(MiddleEntry());
    JobEntry incomplete = MiddleEntry();
    incomplete.Rsw = 0;
    list.Append(incomplete);
    const auto lines = SplitLines(TextReport(list, true));
    const std::vector<std::string> listing = {
        "Вывод промежуточных результатов:",
        "Lx = 60.0 см;  Ly = 60.0 см;  u = 240.0 см.",
        "ex = 10.0 см;  Iy = 144000.0 см**3; Wy = 4800.0 см**2",
        "ey = 0.0 см;  Ix = 144000.0 см**3; Wx = 4800.0 см**2",
        "Fb = 51.4 т.",
        "",
        "Задание №2",
    };
    // The listing follows the verdict, as it stands below it on the page.
    ASSERT_GE(lines.size(), 12 + listing.size());
    EXPECT_EQ(lines[11], testing::kWorkedMiddleVerdict);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 12, lines.begin() + 12 + listing.size()),
              listing);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), listing.front()), 1);
}

TEST(BatchReportTest, CsvColumnsInShownUnits) {
    JobList list;
    JobEntry middle = MiddleEntry();
    middle.title = "Колонна \"К-1\", ось 3";
    list.Append(middle);
    JobEntry incomplete = MiddleEntry();
    incomplete.a = 0;
    list.Append(incomplete);

    const auto rows = SplitLines(CsvReport(list));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0],
              "entry,title,position,slabKind,hasCapital,a_cm,b_cm,h0_cm,x0_cm,x1_cm,y0_cm,F_t,"
              "Mz_tm,My_tm,Rbt_kgf_cm2,Rsw_kgf_cm2,Fult_t,usage_pct,usage_max_pct,AswMax_cm2,"
              "AswMaxIntensity_cm2_m2,AswRec_cm2,AswRecIntensity_cm2_m2,verdict");
    const auto row = SplitCsv(rows[1]);
    ASSERT_EQ(row.size(), 24u);
    EXPECT_NE(rows[1].find("\"Колонна \"\"К-1\"\", ось 3\""), std::string::npos);
    const std::vector<std::string> inputs(row.begin(), row.begin() + 16);
    EXPECT_EQ(inputs,
              (std::vector<std::string>{"1", "Колонна \"К-1\", ось 3", "1", "1", "0", "40", "40",
                                        "20", "0", "0", "0", "50", "10", "0", "10.7", "2900"}));
    EXPECT_EQ(row[16], "34.24");
    EXPECT_NEAR(Number(row[17]), 146.028, 5e-4);
    EXPECT_NEAR(Number(row[18]), 73.014, 5e-4);
    EXPECT_NEAR(Number(row[19]), 22.1379, 5e-5);
    EXPECT_NEAR(Number(row[20]), 46.121, 5e-4);
    EXPECT_NEAR(Number(row[21]), 10.1897, 5e-5);
    EXPECT_NEAR(Number(row[22]), 21.228, 5e-4);
    EXPECT_EQ(row[23], "reinforce");

    const auto empty = SplitCsv(rows[2]);
    ASSERT_EQ(empty.size(), 24u);
    for (std::size_t i = 16; i < 24; ++i) EXPECT_EQ(empty[i], "") << i;
}

TEST(BatchReportTest, CsvResultColumnsHoldWhatThePageShows) {
    JobList worked;
    ASSERT_EQ(ReadJobFile(ZARKELON_EXAMPLE_FILE, worked), std::nullopt);
    JobEntry spare = MiddleEntry();  // F = 10 t, no moment: 19.5 % used, AswRec = -17.83 cm²
    spare.F = 10000;
    spare.Mz = 0;
    JobEntry incomplete = MiddleEntry();
    incomplete.a = 0;
    JobEntry unknown = MiddleEntry();
    unknown.position = 0;
    JobEntry noDepth = MiddleEntry();  // h0 = 0: Fult = 0, an infinite usage
    noDepth.h0 = 0;
    JobEntry momentOnly = MiddleEntry();  // F = 0 with a moment: no usage to speak of
    momentOnly.F = 0;
    JobEntry negativeRsw = MiddleEntry();  // from elsewhere: "reinforce with -3.7 cm²" else
    negativeRsw.Rsw = -2900;
    JobEntry nanRsw = MiddleEntry();
    nanRsw.Rsw = std::nan("");
    // Fult_t, usage_pct, usage_max_pct, AswMax_cm2, AswMaxIntensity_cm2_m2, AswRec_cm2,
    // AswRecIntensity_cm2_m2, verdict: 1 where the page shows the line, and the column is
    // filled; then the verdict's word.
    struct Case {
        const char* name;
        JobEntry entry;
        std::string filled;
        std::string verdict;
    } cases[] = {
        {"examples entry 1", worked.At(0), "11111111", "reinforce"},
        {"spare capacity", spare, "11111001", "ok"},
        {"examples entry 4: F over 2·Fult", worked.At(3), "11111001", "fail"},
        {"examples entry 5: F over 2·Fult, AswRec 85.73", worked.At(4), "11111001", "fail"},
        {"incomplete", incomplete, "00000000", ""},
        {"no column position", unknown, "00000000", ""},
        {"h0 = 0", noDepth, "11111000", ""},
        {"F = 0, Mz = 10 t·m", momentOnly, "11111000", ""},
        {"Rsw = -2900", negativeRsw, "11111000", ""},
        {"Rsw = nan", nanRsw, "11111000", ""},
    };
    JobList list;
    for (const Case& c : cases) list.Append(c.entry);
    const auto rows = SplitLines(CsvReport(list));
    ASSERT_EQ(rows.size(), 1 + std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto row = SplitCsv(rows[i + 1]);
        ASSERT_EQ(row.size(), 24u) << cases[i].name;
        std::string filled;
        for (std::size_t k = 16; k < 24; ++k) filled += row[k].empty() ? '0' : '1';
        EXPECT_EQ(filled, cases[i].filled) << cases[i].name;
        EXPECT_EQ(row[23], cases[i].verdict) << cases[i].name;
    }
    // What the hidden recommendations would have said.
    EXPECT_NEAR(Number(SplitCsv(rows[2])[17]), 19.5, 0.05);
    EXPECT_NEAR(CalculatedJob(spare).result.AswRec, -17.83, 5e-3);
    EXPECT_NEAR(CalculatedJob(worked.At(4)).result.AswRec, 85.73, 5e-3);
    // The text report says why there is no verdict, where the verdict would stand.
    JobList invalid;
    invalid.Append(negativeRsw);
    const auto lines = SplitLines(TextReport(invalid, false));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 2],
              "Недопустимое значение: Rsw = -2900 кг/см2 (меню «Материалы»); вывод о прочности "
              "не делается.");
    EXPECT_EQ(lines[lines.size() - 3].rfind("- соответствующая интенсивность арматуры  ", 0), 0u);
}

// A job file of MiddleEntry jobs whose title fields hold the given Windows-1251 bytes, as a
// file from elsewhere may: control characters, the undefined byte 0x98.
void WriteTitleFixture(const std::string& path, const std::vector<std::string>& titles) {
    std::string bytes(kCountBytes, '\0');
    bytes[0] = static_cast<char>(titles.size());
    for (const std::string& title : titles) {
        unsigned char record[kEntryBytes];
        ASSERT_EQ(EncodeJobRecord(MiddleEntry(), 1, record), std::nullopt);
        ASSERT_LT(title.size(), kTitleBytes);
        std::memcpy(record + kTitleOffset, title.data(), title.size());
        bytes.append(reinterpret_cast<const char*>(record), kEntryBytes);
    }
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(BatchReportTest, TitlesKeepToTheirLineAndOutOfFormulas) {
    struct Case {
        std::string bytes;  // Windows-1251, as in the file
        std::string textLine;
        std::string csvField;  // as written, with its quotes
    } cases[] = {
        // A line break would add a line of its own, here one that looks like the next job; in
        // the table it would end the row.
        {"\xCA-1\n\xC7\xE0\xE4\xE0\xED\xE8\xE5 \xB9"
         "99",
         "К-1�Задание №99", "К-1�Задание №99"},
        // Escape sequences a terminal that shows the table would obey; the ';' quotes it.
        {"\x1B[2J\x1B]0;x\x07\xCA-2", "�[2J�]0;x�К-2", "\"�[2J�]0;x�К-2\""},
        {"A\rB\tC\x7F", "A�B�C�", "A�B�C�"},
        // 0x98 decodes to the C1 control U+0098; « », the no-break space, „ and — do not.
        {"\x98\xAB\xCA\xBB\xA0\x84\x97", "�«К»\xC2\xA0„—", "�«К»\xC2\xA0„—"},
        {"=HYPERLINK(\"x\",\"y\")", "=HYPERLINK(\"x\",\"y\")",
         "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\""},
        {"+1", "+1", "'+1"},
        {"-2 \xFD\xF2\xE0\xE6", "-2 этаж", "'-2 этаж"},
        {"@SUM(A1)", "@SUM(A1)", "'@SUM(A1)"},
        {"\t=1", "�=1", "�=1"},
        {"\r=1", "�=1", "�=1"},
        {"\xCA=1, \xEE\xF1\xFC 3", "К=1, ось 3", "\"К=1, ось 3\""},
        // A spreadsheet that splits on ';' or ',' would start a cell after the separator.
        {"\xCA"
         "1;=1+1;",
         "К1;=1+1;", "\"К1;'=1+1;\""},
        {"\xCA"
         "1,-2",
         "К1,-2", "\"К1,'-2\""},
        {"\xCA"
         "1\t=2",
         "К1�=2", "К1�=2"},
        // A spreadsheet starting a cell at the quote takes it for a field's opening quote.
        {"\xCA"
         "1;\"=2",
         "К1;\"=2", "\"К1;'\"\"=2\""},
        // An apostrophe of the title's own before a formula gets one more, which the import
        // drops; elsewhere it stays as it is.
        {"'=A1", "'=A1", "''=A1"},
        {"'\xCA-1", "'К-1", "'К-1"},
    };
    std::vector<std::string> titles;
    for (const Case& c : cases) titles.push_back(c.bytes);
    const testing::ScratchFolder folder("zarkelon-cli-titles");
    const std::string path = folder.File("titles.zrk");
    WriteTitleFixture(path, titles);

    const RunResult text = RunReport(path, false, false);
    ASSERT_EQ(text.status, 0) << text.err;
    const auto lines = SplitLines(text.out);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.rfind("Задание №", 0) == 0; }),
              std::ssize(cases));
    const RunResult csv = RunReport(path, false, true);
    ASSERT_EQ(csv.status, 0) << csv.err;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::string heading = "Задание №" + std::to_string(i + 1);
        const auto at = std::find(lines.begin(), lines.end(), heading);
        ASSERT_LT(at + 1, lines.end()) << heading;
        EXPECT_EQ(at[1], cases[i].textLine) << heading;
        const std::string row = "\n" + std::to_string(i + 1) + "," + cases[i].csvField + ",1,";
        EXPECT_NE(csv.out.find(row), std::string::npos) << heading;
    }
}

TEST(BatchReportTest, StreamedFileReadsAsTheWholeListReport) {
    // More entries than two pieces of the reader and many blocks of output, so that every
    // seam between pieces and blocks is crossed.
    const JobList list = VariedList(9000);
    const testing::ScratchFolder folder("zarkelon-cli-streamed");
    const std::string path = folder.File("varied.zrk");
    ASSERT_EQ(WriteJobFile(path, list), std::nullopt);
    struct Mode {
        bool detailed, csv;
        std::string whole;
    } modes[] = {
        {false, false, TextReport(list, false)},
        {true, false, TextReport(list, true)},
        {false, true, CsvReport(list)},
    };
    for (const Mode& mode : modes) {
        const RunResult run = RunReport(path, mode.detailed, mode.csv);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_TRUE(run.out == mode.whole) << mode.detailed << mode.csv;
    }
    // The worked examples' own file, and an empty file: the CSV is its header alone.
    const std::string empty = folder.File("empty.zrk");
    std::ofstream(empty, std::ios::binary).close();
    JobList worked;
    ASSERT_EQ(ReadJobFile(ZARKELON_EXAMPLE_FILE, worked), std::nullopt);
    EXPECT_EQ(RunReport(ZARKELON_EXAMPLE_FILE, true, false).out, TextReport(worked, true));
    EXPECT_EQ(RunReport(ZARKELON_EXAMPLE_FILE, false, true).out, CsvReport(worked));
    EXPECT_EQ(RunReport(empty, false, true).out, CsvReport(JobList{}));
    EXPECT_EQ(RunReport(empty, false, false).out, "");
}

// The report handed to a file writer in pieces: the whole list is the CSV report's bytes, a
// part of it keeps its entries' numbers in an order of its own, and a writer that fails
// stops it at once.
TEST(BatchReportTest, CsvReportInPiecesForAFile) {
    const JobList list = VariedList(3000);  // many blocks of about 64 KB
    std::string whole;
    std::vector<std::size_t> pieces;
    const FilePieceWriter collect = [&](const void* data, std::size_t n) {
        whole.append(static_cast<const char*>(data), n);
        pieces.push_back(n);
        return true;
    };
    ASSERT_TRUE(WriteCsvReport(list, collect));
    EXPECT_TRUE(whole == CsvReport(list));
    EXPECT_GT(pieces.size(), 3u);
    EXPECT_LT(*std::max_element(pieces.begin(), pieces.end()), 70u * 1024);

    whole.clear();
    const std::vector<std::size_t> some = {2, 0, 2999};
    ASSERT_TRUE(WriteCsvReport(list, some, collect));
    const auto rows = SplitLines(whole);
    const auto all = SplitLines(CsvReport(list));
    EXPECT_EQ(rows, (std::vector<std::string>{all[0], all[3], all[1], all[3000]}));
    whole.clear();
    ASSERT_TRUE(WriteCsvReport(list, std::vector<std::size_t>{}, collect));
    EXPECT_EQ(whole, all[0] + "\n");

    int calls = 0;
    const FilePieceWriter refuse = [&calls](const void*, std::size_t) {
        ++calls;
        return false;
    };
    EXPECT_FALSE(WriteCsvReport(list, refuse));
    EXPECT_EQ(calls, 1);
}

TEST(BatchReportTest, FirstJobsComeOutBeforeTheFileIsRead) {
    // The file loses all but its first piece of records the moment the first text is written:
    // a report that waits for the whole list reads it all before and reports every job; the
    // streamed one has written the first piece's jobs and then finds the file cut short.
    constexpr std::size_t kPiece = 4096;
    const JobList list = VariedList(3 * kPiece);
    JobList firstPiece;
    for (std::size_t i = 0; i < kPiece; ++i) firstPiece.Append(list.At(i));
    const testing::ScratchFolder folder("zarkelon-cli-first-jobs");
    const std::string path = folder.File("shrinking.zrk");
    for (const bool csv : {false, true}) {
        ASSERT_EQ(WriteJobFile(path, list), std::nullopt);
        FirstWriteHook buffer(
            [&path] { std::filesystem::resize_file(path, kCountBytes + kPiece * kEntryBytes); });
        std::ostream out(&buffer);
        std::ostringstream err;
        EXPECT_EQ(RunBatchReport(path, false, csv, out, err), 1) << csv;
        EXPECT_TRUE(buffer.str() == (csv ? CsvReport(firstPiece) : TextReport(firstPiece, false)))
            << csv;
        const auto lines = SplitLines(err.str());
        ASSERT_EQ(lines.size(), 1u) << err.str();
        EXPECT_NE(lines[0].find("«" + path + "»: файл стал короче во время чтения"),
                  std::string::npos)
            << lines[0];
    }
}

TEST(BatchReportTest, FailedOutputStopsWithOneLineNamingTheStandardOutput) {
    const testing::ScratchFolder folder("zarkelon-cli-full-output");
    const std::string path = folder.File("jobs.zrk");
    ASSERT_EQ(WriteJobFile(path, VariedList(9000)), std::nullopt);
    const std::string refused = "zarkelon: не удается записать результаты в стандартный вывод";
    struct Case {
        std::size_t room;  // bytes taken before the refusal
        int error;
        std::string file, line;
    } cases[] = {
        {0, ENOSPC, path, refused + ": на диске нет места"},
        {200000, ENOSPC, path, refused + ": на диске нет места"},
        {200000, 0, path, refused},
        {100, EIO, ZARKELON_EXAMPLE_FILE, refused + ": ошибка ввода-вывода"},
    };
    for (const Case& c : cases) {
        for (const bool csv : {false, true}) {
            FullOutput buffer(c.room, c.error);
            std::ostream out(&buffer);
            std::ostringstream err;
            EXPECT_EQ(RunBatchReport(c.file, false, csv, out, err), 1) << c.room << csv;
            EXPECT_EQ(err.str(), c.line + "\n") << c.room << csv;
            // Nothing more is calculated or offered once the output is lost.
            EXPECT_EQ(buffer.writesAfterRefusal, 0) << c.room << csv;
        }
    }
}

TEST(BatchReportTest, UnreadableFileWritesOneLineToErrorsOnly) {
    const testing::ScratchFolder folder("zarkelon-cli-unreadable");
    const std::string bad = folder.File("short.zrk");
    std::ofstream(bad, std::ios::binary) << "ab";
    for (const std::string& path : {bad, folder.File("missing.zrk")}) {
        std::ostringstream out, err;
        EXPECT_EQ(RunBatchReport(path, false, false, out, err), 1);
        EXPECT_EQ(out.str(), "");
        const auto lines = SplitLines(err.str());
        ASSERT_EQ(lines.size(), 1u);
        // The reader's sentence names the file itself, in the program's quotes.
        EXPECT_EQ(lines[0].rfind("zarkelon: ", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find("«" + path + "»"), std::string::npos) << lines[0];
    }
}

TEST(CommandLineTest, ValidAndInvalidArguments) {
    struct Case {
        std::vector<std::string> args;
        bool valid;
        CommandMode mode;
        bool detailed, csv;
        std::string file;
    } cases[] = {
        {{}, true, CommandMode::Window, false, false, ""},
        {{"jobs.zrk"}, true, CommandMode::Window, false, false, "jobs.zrk"},
        {{"--help"}, true, CommandMode::Help, false, false, ""},
        // --version, as --help, answers whatever else the line holds.
        {{"--version"}, true, CommandMode::Version, false, false, ""},
        {{"--report", "--version", "a.zrk"}, true, CommandMode::Version, false, false, ""},
        {{"--png", "p.png", "--version"}, true, CommandMode::Version, false, false, ""},
        {{"--report", "a.zrk"}, true, CommandMode::Report, false, false, "a.zrk"},
        {{"--report", "--detailed", "a.zrk"}, true, CommandMode::Report, true, false, "a.zrk"},
        {{"--csv", "--report", "a.zrk"}, true, CommandMode::Report, false, true, "a.zrk"},
        {{"--report"}, false, {}, false, false, ""},
        {{"--report", "a.zrk", "b.zrk"}, false, {}, false, false, ""},
        {{"--detailed", "a.zrk"}, false, {}, false, false, ""},
        {{"--report", "--csv", "--detailed", "a.zrk"}, false, {}, false, false, ""},
        {{"--reprot", "a.zrk"}, false, {}, false, false, ""},
        {{"--png", "p.png", "--entry", "2", "a.zrk"},
         true,
         CommandMode::Png,
         false,
         false,
         "a.zrk"},
        {{"--png", "p.png", "--entry", "0", "a.zrk"}, false, {}, false, false, ""},
        {{"--png", "p.png", "--entry", "2x", "a.zrk"}, false, {}, false, false, ""},
        {{"--png"}, false, {}, false, false, ""},
        {{"--png", "p.png", "--report", "a.zrk"}, false, {}, false, false, ""},
        {{"--entry", "2", "a.zrk"}, false, {}, false, false, ""},
        {{"--pdf", "p.pdf", "--detailed", "a.zrk"}, true, CommandMode::Pdf, true, false, "a.zrk"},
        {{"--pdf", "p.pdf", "--png", "p.png", "a.zrk"}, false, {}, false, false, ""},
        {{"--pdf", "p.pdf", "--csv", "a.zrk"}, false, {}, false, false, ""},
        {{"--pdf", "p.pdf"}, false, {}, false, false, ""},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto command = ParseCommandLine(c.args, error);
        ASSERT_EQ(command.has_value(), c.valid) << ::testing::PrintToString(c.args);
        if (!command) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(command->mode, c.mode);
        EXPECT_EQ(command->detailed, c.detailed);
        EXPECT_EQ(command->csv, c.csv);
        EXPECT_EQ(command->file, c.file);
    }
}

}  // namespace
}  // namespace zarkelon

namespace zarkelon {
namespace {

TEST(ShippedExampleTest, HoldsTheWorkedCasesInOrder) {
    JobList list;
    ASSERT_EQ(ReadJobFile(ZARKELON_EXAMPLE_FILE, list), std::nullopt);
    struct Worked {
        ColumnPosition position;
        double Fult, AswRec;
    } worked[] = {
        {1, 34240, 10.1897}, {1, 34240, 5.53448}, {2, 31722.35, 9.56650},
        {3, 6420, NAN},      {4, NAN, NAN},
    };
    ASSERT_EQ(list.Size(), std::size(worked));
    for (std::size_t i = 0; i < list.Size(); ++i) {
        const JobRecord job = CalculatedJob(list.At(i));
        EXPECT_EQ(job.position, worked[i].position) << i;
        EXPECT_TRUE(job.resultsValid) << i;
        EXPECT_FALSE(job.title.empty()) << i;
        if (!std::isnan(worked[i].Fult)) {
            EXPECT_NEAR(job.result.Fult, worked[i].Fult, 0.5) << i;
        }
        if (!std::isnan(worked[i].AswRec)) {
            EXPECT_NEAR(job.result.AswRec, worked[i].AswRec, 5e-5) << i;
        }
    }
}

}  // namespace
}  // namespace zarkelon
