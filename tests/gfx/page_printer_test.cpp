// The page printer: page count, printer-to-screen scales, paper fit, and pages painted onto an
// image at a printer's resolution and onto a PDF writer.
#include "gfx/page_printer.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <utility>

#include "core/job_record.h"
#include "worked.h"

namespace zarkelon {
namespace {

constexpr QRgb kWhite = qRgb(255, 255, 255);

TEST(PagePrinterTest, ListingPrintsOnASecondPageWithDetailedOutput) {
    JobRecord job = testing::MiddleJob();
    const PagePrinter printer(job, PagePictures{}, ScreenDpi{});
    job.detailedOutput = false;
    EXPECT_EQ(PageCount(job), 1);
    EXPECT_EQ(printer.PageCount(), 1);
    job.detailedOutput = true;
    EXPECT_EQ(PageCount(job), 2);
    EXPECT_EQ(printer.PageCount(), 2);  // read from the job at the time asked
}

TEST(PagePrinterTest, ScalesArePrinterOverScreenResolution) {
    struct Case {
        ScreenDpi screen;
        int dpiX, dpiY;
        float scaleX, scaleY;
    };
    const Case cases[] = {
        {{96, 96}, 600, 600, 6.25f, 6.25f},
        {{96, 96}, 600, 300, 6.25f, 3.125f},
        {{96, 96}, 1200, 1200, 12.5f, 12.5f},
        {{120, 120}, 600, 600, 5.0f, 5.0f},
        {{96, 120}, 600, 600, 6.25f, 5.0f},  // each direction over its own screen resolution
        // Divided in double, then kept as float: 600 / 144 is not 600.0f / 144.0f's rounding.
        {{144, 144}, 600, 600, static_cast<float>(600.0 / 144), static_cast<float>(600.0 / 144)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.screen.x << " → " << c.dpiX << " × " << c.dpiY);
        const PrintSetup setup = PrintSetupFor(c.screen, c.dpiX, c.dpiY);
        EXPECT_EQ(setup.dpiX, c.dpiX);
        EXPECT_EQ(setup.dpiY, c.dpiY);
        EXPECT_EQ(setup.scaleX, c.scaleX);
        EXPECT_EQ(setup.scaleY, c.scaleY);
    }
}

TEST(PagePrinterTest, PaperFitShrinksOnlyAPageWiderThanThePaper) {
    const PrintSetup setup = PrintSetupFor(ScreenDpi{96, 96}, 600, 600);
    // The page needs 600 + 880 · 6.25 = 6100 dots across.
    EXPECT_EQ(PaperFit(7000, setup), 1.0);
    EXPECT_EQ(PaperFit(6100, setup), 1.0);
    EXPECT_DOUBLE_EQ(PaperFit(4792, setup), 4792.0 / 6100);  // A4 at 600 dpi, 10-point margins
    EXPECT_DOUBLE_EQ(PaperFit(3050, setup), 0.5);
}

// A white sheet whose resolution is a printer's, so that text is sized as on paper and the
// page printer takes the resolution from it; 6800 pixels hold an A4 page's height at 600 dpi.
QImage Paper(int width, int dpi = 600, int height = 6800) {
    QImage paper(width, height, QImage::Format_RGB32);
    paper.fill(Qt::white);
    paper.setDotsPerMeterX(qRound(dpi / 0.0254));
    paper.setDotsPerMeterY(qRound(dpi / 0.0254));
    return paper;
}

// The first and last columns of the image with any non-white pixel; {-1, -1} when blank.
std::pair<int, int> InkColumns(const QImage& image) {
    int first = -1, last = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (row[x] == kWhite) continue;
            if (first < 0 || x < first) first = x;
            last = std::max(last, x);
        }
    }
    return {first, last};
}

JobRecord TitledEdgeJob() {
    JobRecord job = testing::EdgeJob();
    job.title = "Пример: колонна на ребре плиты";
    EXPECT_TRUE(Calculate(job));
    return job;
}

std::pair<int, int> PrintedInk(const JobRecord& job, QImage paper) {
    QPainter painter(&paper);
    PagePrinter(job, PagePictures{}, ScreenDpi{96, 96}).PaintPage(painter, 1);
    EXPECT_TRUE(painter.transform().isIdentity());  // the painter is left as it was found
    painter.end();
    return InkColumns(paper);
}

TEST(PagePrinterTest, PrintoutFitsPaperNarrowerThanThePage) {
    const JobRecord job = TitledEdgeJob();
    // On paper wide enough the page prints at full scale and its lines reach past what A4
    // holds at 600 dots per inch (under 4900 dots); on A4 they are shrunk to fit.
    EXPECT_GT(PrintedInk(job, Paper(7000)).second, 4800);
    const int right = PrintedInk(job, Paper(4800)).second;
    EXPECT_GT(right, 3000);
    EXPECT_LT(right, 4800 - 20);
}

TEST(PagePrinterTest, TheDevicesResolutionPlacesTheOneInchMargin) {
    const JobRecord job = TitledEdgeJob();
    // Paper wide enough that nothing is shrunk: the title starts 7 page units past one inch.
    for (int dpi : {300, 600}) {
        SCOPED_TRACE(dpi);
        const int left = PrintedInk(job, Paper(7000, dpi, 1200)).first;
        EXPECT_GE(left, dpi + 7 * dpi / 96);
        EXPECT_LT(left, dpi + 15 * dpi / 96);
    }
}

// Pages of a PDF that Qt wrote: it writes each page object uncompressed.
int PdfPages(const QByteArray& pdf) {
    return static_cast<int>(pdf.count("/Type /Page\n"));
}

// Prints `range` of the job to an A4 PDF at 600 dpi in memory; the PDF, empty when nothing
// was printed.
QByteArray PrintedPdf(const JobRecord& job, PageRange range, bool* printed = nullptr) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    EXPECT_TRUE(buffer.open(QIODevice::WriteOnly));
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(600);
        const bool ok = PagePrinter(job, PagePictures{}, ScreenDpi{}).PrintPages(writer, range);
        if (printed != nullptr) *printed = ok;
    }
    return bytes;
}

TEST(PagePrinterTest, PrintsTheRangesPagesThatTheJobHasOntoAPdfWriter) {
    JobRecord job = TitledEdgeJob();
    struct Case {
        bool detailed;
        PageRange range;
        int pages;
    };
    const Case cases[] = {
        {false, {1, 1}, 1}, {false, {1, 2}, 1}, {true, {1, 2}, 2},
        {true, {2, 2}, 1},  {true, {0, 9}, 2},  {true, {2, 1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.detailed << " " << c.range.first << "–" << c.range.last);
        job.detailedOutput = c.detailed;
        bool printed = false;
        const QByteArray pdf = PrintedPdf(job, c.range, &printed);
        EXPECT_TRUE(printed);
        EXPECT_EQ(PdfPages(pdf), c.pages);
        // An empty range starts no painter: the writer writes nothing at all.
        EXPECT_EQ(pdf.isEmpty(), c.pages == 0);
        if (c.pages > 0) {
            EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
        }
    }
}

TEST(PagePrinterTest, ScreenImageIsTheScreenPageOnWhite) {
    JobRecord job = TitledEdgeJob();
    job.detailedOutput = true;
    const QImage image = PagePrinter(job, PagePictures{}, ScreenDpi{}).ScreenImage(QSize(950, 713));
    ASSERT_EQ(image.size(), QSize(950, 713));
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_EQ(image.pixel(0, 0), kWhite);
    EXPECT_EQ(image.pixel(949, 712), kWhite);
    // One pixel per page unit: the title begins a few pixels from the left edge, and the
    // page is drawn as the window shows it, whatever the screen's resolution.
    const auto [left, right] = InkColumns(image);
    EXPECT_GE(left, 7);
    EXPECT_LT(left, 15);
    EXPECT_GT(right, 800);
    const QImage at144 =
        PagePrinter(job, PagePictures{}, ScreenDpi{144, 144}).ScreenImage(QSize(950, 713));
    EXPECT_EQ(at144, image);
}

}  // namespace
}  // namespace zarkelon
