// The list's report into a PDF: its pages as the report counts them, their texts as a reader
// sees them, and no partial file when it is stopped or the disk is full.
#include "gfx/report_printer.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "file_size_limit.h"
#include "platform/file_write.h"
#include "worked.h"

namespace zarkelon {
namespace {

JobEntry Entry(JobRecord job, const char* title, double F) {
    // The record is taken by value, so title and F change in this copy alone. Both are set before
    // EntryFromJob, which makes the entry from the job as it stands then.
    job.title = title;
    job.F = F;
    return EntryFromJob(job);
}

// Three columns, seven cases.
JobList Floor() {
    JobList list;
    list.Append(Entry(testing::MiddleJob(), "К1", 20000));
    list.Append(Entry(testing::EdgeJob(), "К2", 20000));
    // К1 stands at places 1, 3 and 6 with forces 20000, 60000 and 40000. The largest is third,
    // which is why the PDF test looks for "Задание №3, К1"; reordering the entries or changing
    // these forces can break that check.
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
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the tests dereference
        // report without checking it again.
        ASSERT_TRUE(dir.isValid());
        // The sheet comes from the same A4PdfPaper that the tests hand to WritePdf, so the pages
        // are counted for the paper they are written on.
        report = FloorReport::Make(list, list.Title(), FloorReportOptions{},
                                   SheetOf(A4PdfPaper().layout, ScreenDpi{}));
        ASSERT_TRUE(report);
    }

    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    QByteArray Read(const QString& path) const {
        QFile file(path);
        // A file that cannot be opened reads as empty, so a lost report fails the comparison of
        // contents.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The old file of the name, to be kept by a report that fails.
    QString OldFile() const {
        const QString path = Path("floor.pdf");
        QFile file(path);
        // WriteOnly truncates, so a second call starts from the same contents. The file is closed
        // on return, which puts the text on disk before the printer runs.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the old report");
        return path;
    }

    // Hidden files are listed too, so a leftover temporary whose name starts with a dot is also
    // caught.
    QStringList Files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

    const JobList list = Floor();
    std::optional<FloorReport> report;
    QTemporaryDir dir;
};

TEST_F(ReportPrinterTest, WritesEveryPageAsTheReportCountsThem) {
    const ReportPrinter printer(*report, PagePictures{}, ScreenDpi{});
    const QString path = Path("floor.pdf");
    std::vector<std::uintmax_t> heard;
    EXPECT_EQ(printer.WritePdf(path.toStdString(), A4PdfPaper(),
                               [&heard](std::uintmax_t done, std::uintmax_t total) {
                                   // Title, contents and summary make 3 pages, and three columns
                                   // with 3 pages each make 9 more: 12.
                                   EXPECT_EQ(total, 12u);
                                   heard.push_back(done);
                                   return true;
                               }),
              std::nullopt);
    const QByteArray pdf = Read(path);
    EXPECT_TRUE(HasPdfTrailer(pdf));
    // The newline keeps the page tree's "/Type /Pages" out of the count.
    EXPECT_EQ(pdf.count("/Type /Page\n"), 12);
    EXPECT_EQ(pdf.count("/MediaBox [0 0 595.000000 842.000000]"), 12);
    EXPECT_EQ(heard.size(), 12u);
    EXPECT_EQ(heard.back(), 12u);
    EXPECT_EQ(Files(), QStringList{QStringLiteral("floor.pdf")});

    // The texts a reader finds, page by page, where the machine can extract them.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // The skip leaves the test here, so the checks above still count on a machine without the
    // tool.
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    QProcess extract;
    extract.start(pdftotext, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    ASSERT_TRUE(extract.waitForFinished(30000));
    // pdftotext ends each page with a form feed, so 12 pages split into 13 parts, the last one
    // empty; hence at least 12 below.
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
        // The callback returns true for 1 and 2 and false at 3, which stops the writing with nine
        // pages to go.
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
            // The limit must stay below the finished PDF's size, or the write succeeds and the
            // ASSERT below fails. The inner block ends it before the files are read back.
            const testing::FileSizeLimit limit(20000);
            reason = printer.WritePdf(path.toStdString(), A4PdfPaper());
        }
        ASSERT_TRUE(reason);
        // No callback was passed, so the reason must be the failed write and not a requested stop.
        EXPECT_NE(*reason, std::string(kWriteAbandoned));
        EXPECT_EQ(Read(path), QByteArray("the old report"));
        EXPECT_EQ(Files(), QStringList{QStringLiteral("floor.pdf")});
    }
}

}  // namespace
}  // namespace zarkelon
