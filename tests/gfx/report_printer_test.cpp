// The list's report into a PDF: its pages as the report counts them, their texts as a reader
// sees them, and no partial file when it is stopped or the disk is full.
#include "gfx/report_printer.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "file_size_limit.h"
#include "gfx/qpainter_surface.h"
#include "long_texts.h"
#include "platform/file_write.h"
#include "surface/recording_surface.h"
#include "text_boxes.h"
#include "worked.h"

namespace zarkelon {
namespace {

// The job arrives by value, so setting the title and F here leaves the caller's job as it was.
// Both are set before the conversion because the entry is made from them.
JobEntry Entry(JobRecord job, const char* title, double F) {
    job.title = title;
    job.F = F;
    return EntryFromJob(job);
}

// Three columns, seven cases.
JobList Floor() {
    JobList list;
    // The mixed order matters: К1 stands at places 1, 3 and 6 with F of 20000, 60000 and 40000.
    // Its largest F is therefore the third entry of the list, which the page test looks for as
    // "Задание №3, К1".
    list.Append(Entry(testing::MiddleJob(), "К1", 20000));
    list.Append(Entry(testing::EdgeJob(), "К2", 20000));
    list.Append(Entry(testing::MiddleJob(), "К1", 60000));
    list.Append(Entry(testing::CornerJob(), "К3", 10000));
    list.Append(Entry(testing::EdgeJob(), "К2", 50000));
    list.Append(Entry(testing::MiddleJob(), "К1", 40000));
    list.Append(Entry(testing::CornerJob(), "К3", 20000));
    list.SetTitle({"Жилой дом", "Этаж 3", "Иванов", "Петров", "01.02.2027"});
    return list;
}

class ReportPrinterTest : public ::testing::Test {
protected:
    // Both assertions are fatal, and a fatal failure in SetUp keeps the test body from running, so
    // the tests may dereference report without checking it again.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The sheet comes from the same paper layout and screen resolution that the tests later
        // hand to the printer, so the page count made here is for the pages that get written.
        report = FloorReport::Make(list, list.Title(), FloorReportOptions{},
                                   SheetOf(A4PdfPaper().layout, ScreenDpi{}));
        ASSERT_TRUE(report);
    }

    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // A file that can't be opened reads as empty, so a missing report fails the comparison with
    // the old text instead of needing a check of its own.
    QByteArray Read(const QString& path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The old file of the name, to be kept by a report that fails.
    QString OldFile() const {
        const QString path = Path("floor.pdf");
        // Opening for writing truncates, so a second call in the same test puts the same old text
        // back. The file is flushed and closed when it goes out of scope on return.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the old report");
        return path;
    }

    // Hidden files are listed too, so a leftover temporary whose name starts with a dot would also
    // show up.
    QStringList Files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

    // Declared before the report made from it, so it is destroyed after it.
    const JobList list = Floor();
    std::optional<FloorReport> report;
    // Each test gets its own fixture and so its own empty folder, which is deleted with its
    // contents when the fixture goes.
    QTemporaryDir dir;
};

TEST_F(ReportPrinterTest, WritesEveryPageAsTheReportCountsThem) {
    const ReportPrinter printer(*report, PagePictures{}, ScreenDpi{});
    const QString path = Path("floor.pdf");
    std::vector<std::uintmax_t> heard;
    EXPECT_EQ(printer.WritePdf(path.toStdString(), A4PdfPaper(),
                               [&heard](std::uintmax_t done, std::uintmax_t total) {
                                   // Twelve is the title, the contents and the summary, then three
                                   // pages for each of the three columns: 3 + 3 × 3. The seven
                                   // cases don't each get pages.
                                   EXPECT_EQ(total, 12u);
                                   heard.push_back(done);
                                   return true;
                               }),
              std::nullopt);
    const QByteArray pdf = Read(path);
    EXPECT_TRUE(HasPdfTrailer(pdf));
    // The newline right after the name keeps the page tree's "/Type /Pages" out of the count.
    EXPECT_EQ(pdf.count("/Type /Page\n"), 12);
    // A4 in points, portrait, and the same on each of the twelve pages.
    EXPECT_EQ(pdf.count("/MediaBox [0 0 595.000000 842.000000]"), 12);
    // Twelve calls ending at 12 mean one report of progress per page, the last page included.
    EXPECT_EQ(heard.size(), 12u);
    EXPECT_EQ(heard.back(), 12u);
    EXPECT_EQ(Files(), QStringList{QStringLiteral("floor.pdf")});

    // The texts a reader finds, page by page, where the machine can extract them.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // The skip leaves the test here, but the checks above have already run and their failures
    // still count.
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    QProcess extract;
    extract.start(pdftotext, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    ASSERT_TRUE(extract.waitForFinished(30000));
    // The tool ends each page with a form feed, so twelve pages split into thirteen pieces, the
    // last one empty. That is why the size is checked as at least 12.
    const QList<QByteArray> pages = extract.readAllStandardOutput().split('\f');
    ASSERT_GE(pages.size(), 12);
    for (int page = 0; page < 12; ++page) {
        SCOPED_TRACE(page + 1);
        EXPECT_TRUE(pages[page].contains(QStringLiteral("Лист %1 из 12").arg(page + 1).toUtf8()));
    }
    for (const char* text : {"Жилой дом", "Этаж 3", "Иванов", "Петров", "01.02.2027"})
        EXPECT_TRUE(pages[0].contains(text)) << text;
    EXPECT_TRUE(pages[1].contains("Содержание"));
    EXPECT_TRUE(pages[2].contains("Сводная таблица"));
    // The governing case of К1, its page, its listing and the code's check.
    EXPECT_TRUE(pages[3].contains("Задание №3, К1"));
    EXPECT_TRUE(pages[3].contains("h0/2 = 10"));
    EXPECT_TRUE(pages[4].contains("Вывод промежуточных результатов:"));
    EXPECT_TRUE(pages[5].contains("СП 63.13330.2018"));
}

TEST_F(ReportPrinterTest, StoppedOrOnAFullDiskLeavesTheOldFileAndNoTemporary) {
    const ReportPrinter printer(*report, PagePictures{}, ScreenDpi{});
    {
        SCOPED_TRACE("stopped after three pages");
        const QString path = OldFile();
        // The callback returns true after pages 1 and 2 and false after page 3, which stops the
        // writing with nine pages still to go.
        EXPECT_EQ(printer.WritePdf(path.toStdString(), A4PdfPaper(),
                                   [](std::uintmax_t done, std::uintmax_t) { return done < 3; }),
                  std::string(kWriteAbandoned));
        EXPECT_EQ(Read(path), QByteArray("the old report"));
        EXPECT_EQ(Files(), QStringList{QStringLiteral("floor.pdf")});
    }
    {
        SCOPED_TRACE("a full disk");
        const QString path = OldFile();
        std::optional<std::string> reason;
        {
            // The limit lives only in this inner block, so it is gone before the files are read
            // back; the reason is declared outside to outlive it.
            const testing::FileSizeLimit limit(20000);
            reason = printer.WritePdf(path.toStdString(), A4PdfPaper());
        }
        ASSERT_TRUE(reason);
        // A failed write has to give its own reason, not the one that stands for a stop asked for
        // by the callback.
        EXPECT_NE(*reason, std::string(kWriteAbandoned));
        EXPECT_EQ(Read(path), QByteArray("the old report"));
        EXPECT_EQ(Files(), QStringList{QStringLiteral("floor.pdf")});
    }
}

// Draws on one surface and keeps a log of every call in a recording surface; texts are
// measured as the drawing surface measures them.
class LoggedSurface final : public Surface {
public:
    // Both surfaces are held by reference and not owned, so they must outlive this one.
    LoggedSurface(Surface& drawn, RecordingSurface& log) : drawn_(drawn), log_(log) {}

    // What is returned is the drawing surface's previous pen, not the log's, so a caller that puts
    // the old pen back restores what was really selected there. The other setters do the same.
    Pen SelectPen(const Pen& pen) override {
        log_.SelectPen(pen);
        return drawn_.SelectPen(pen);
    }
    Brush SelectBrush(const Brush& brush) override {
        log_.SelectBrush(brush);
        return drawn_.SelectBrush(brush);
    }
    void Rectangle(int l, int t, int r, int b) override {
        log_.Rectangle(l, t, r, b);
        drawn_.Rectangle(l, t, r, b);
    }
    void Ellipse(int l, int t, int r, int b) override {
        log_.Ellipse(l, t, r, b);
        drawn_.Ellipse(l, t, r, b);
    }
    void Polygon(std::span<const Point> points) override {
        log_.Polygon(points);
        drawn_.Polygon(points);
    }
    void MoveTo(int x, int y) override {
        log_.MoveTo(x, y);
        drawn_.MoveTo(x, y);
    }
    void LineTo(int x, int y) override {
        log_.LineTo(x, y);
        drawn_.LineTo(x, y);
    }
    void TextOut(int x, int y, std::string_view text) override {
        log_.TextOut(x, y, text);
        drawn_.TextOut(x, y, text);
    }
    // Not logged, as measuring draws nothing. The answer comes from the drawing surface, so the
    // report lays its texts out by the PDF's font.
    TextExtent MeasureText(std::string_view text) const override {
        return drawn_.MeasureText(text);
    }
    Rgb SetTextColor(Rgb colour) override {
        log_.SetTextColor(colour);
        return drawn_.SetTextColor(colour);
    }
    TextAlign SetTextAlign(TextAlign align) override {
        log_.SetTextAlign(align);
        return drawn_.SetTextAlign(align);
    }
    BkMode SetBkMode(BkMode mode) override {
        log_.SetBkMode(mode);
        return drawn_.SetBkMode(mode);
    }
    Point SetViewportOrigin(int x, int y) override {
        log_.SetViewportOrigin(x, y);
        return drawn_.SetViewportOrigin(x, y);
    }
    void DrawPicture(int x, int y, int w, int h, const PictureView& picture) override {
        log_.DrawPicture(x, y, w, h, picture);
        drawn_.DrawPicture(x, y, w, h, picture);
    }

private:
    Surface& drawn_;
    RecordingSurface& log_;
};

// The report of real texts drawn into a PDF as WritePdf draws it, each text measured in the
// PDF's own font: on the title page, the contents, the summary and in every page's frame no
// two texts overlap, no line runs through one and none leaves the page.
TEST(ReportPrinterTextsTest, EveryTextKeepsToItsCellInThePdfsFont) {
    const JobList list = testing::LongTextsList();
    const PdfPaper paper = A4PdfPaper();
    const ScreenDpi screen{};
    const std::optional<FloorReport> report = FloorReport::Make(
        list, testing::LongTitleBlock(), FloorReportOptions{}, SheetOf(paper.layout, screen));
    ASSERT_TRUE(report);
    QBuffer pdf;
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    QPdfWriter writer(&pdf);
    writer.setPageLayout(paper.layout);
    // Set before the painter starts on the writer and before the logical resolution is read for
    // the print setup below.
    writer.setResolution(paper.resolution);
    QPainter painter(&writer);
    ASSERT_TRUE(painter.isActive());
    const PrintSetup setup = PrintSetupFor(screen, writer.logicalDpiX(), writer.logicalDpiY());
    std::vector<std::string> cut;
    for (std::size_t number = 1; number <= report->PageCount(); ++number) {
        SCOPED_TRACE(number);
        // Starting the painter has already opened the first page, so a new one is asked for only
        // from the second on; otherwise the PDF would begin with a blank page.
        if (number != 1) writer.newPage();
        const ReportPageKind kind = report->PageAt(number).kind;
        painter.save();
        // Each page has its own fit. The save before it and the restore after the page keep one
        // page's scale from multiplying into the next.
        painter.scale(report->Fit(number), report->Fit(number));
        {
            QPainterSurface drawn(painter);
            RecordingSurface log;
            LoggedSurface surface(drawn, log);
            report->DrawPage(surface, PagePictures{}, setup, number);
            // Of a case page, only the frame is the report's own.
            const bool casePage = kind != ReportPageKind::Title &&
                                  kind != ReportPageKind::Contents &&
                                  kind != ReportPageKind::Summary;
            // A case page's log is cut to the calls from its last fresh origin on, which leaves
            // the frame; the other three kinds are checked whole.
            const std::vector<RecordedCall> calls =
                casePage ? testing::CallsFromLastFreshOrigin(log.Calls()) : log.Calls();
            // The summary is wider than the other pages. The width is in unscaled units: at a
            // scaleX of 2 the summary's right bound would be dpiX + 2080 and the others' dpiX +
            // 1760.
            const double width = kind == ReportPageKind::Summary ? 1040 : 880;
            const auto measure = [&drawn](std::string_view text) {
                return drawn.MeasureText(text);
            };
            // Faults are added without stopping, so one run lists every overlap on every page,
            // each under its page number.
            for (const std::string& fault : testing::Overprints(
                     testing::TextBoxes(calls, measure), testing::AxisLines(calls), setup.dpiX,
                     setup.dpiX + static_cast<int>(width * setup.scaleX)))
                ADD_FAILURE() << fault;
            // Texts that end in an ellipsis are gathered over all pages for the two checks after
            // the loop. Those show that the sample texts were long enough to be cut; with short
            // ones the overlap check would pass without proving much.
            for (const RecordedCall& call : calls)
                if (call.kind == CallKind::TextOut && call.text.ends_with("…"))
                    cut.push_back(call.text);
        }
        painter.restore();
    }
    painter.end();
    // The upper-case titles are cut in the contents and the summary, the notes in the frames.
    EXPECT_TRUE(std::any_of(cut.begin(), cut.end(), [](const std::string& text) {
        return text.starts_with("ЖЕЛЕЗОБЕТОННАЯ КОЛОННА");
    }));
    EXPECT_TRUE(std::any_of(cut.begin(), cut.end(),
                            [](const std::string& text) { return text.starts_with("Задание №"); }));
}

}  // namespace
}  // namespace zarkelon
