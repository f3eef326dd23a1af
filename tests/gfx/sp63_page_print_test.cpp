// The current code's check's page on paper: fitted to the paper and centred across it, its lines
// within the page's width in the page's font, and its PDF one page of A4.
#include "gfx/sp63_page_print.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QRect>
#include <QTemporaryDir>

#include "report/sp63_page.h"
#include "worked.h"

namespace zarkelon {
namespace {

// The smallest rectangle holding every pixel that is not white.
QRect Ink(const QImage& image) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) ink |= QRect(x, y, 1, 1);
    return ink;
}

// An image of `size` pixels at 96 dots per inch, the screen's: one pixel per page unit.
QImage Paper(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);  // 96 dots per inch
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    return image;
}

// The jobs whose lines run longest: every position, with bars (the force raised until the
// code asks for them, or lowered until they can make it hold), the capitals and a foundation
// mat.
std::vector<JobRecord> LongestJobs() {
    std::vector<JobRecord> jobs = {testing::MiddleJobWithBothMoments(),
                                   testing::EdgeJobWithCapital(), testing::CornerJobWithCapital(),
                                   testing::AsymCornerJob()};
    for (JobRecord& job : jobs) {
        job.slabKind = kSlabMat;
        job.title = "К-1 колонна на пересечении осей 1 и А, второе сочетание нагрузок";
        for (int step = 0; step < 200; ++step) {
            const auto checked = CheckBySp63(job, 0.9);
            const auto* r = std::get_if<Sp63Result>(&checked);
            if (r == nullptr || r->reinforced) break;
            job.F *= r->usage > 1 ? 0.95 : 1.05;
        }
    }
    return jobs;
}

TEST(Sp63PagePrintTest, ThePageIsShrunkToThePaperAndCentredAcrossIt) {
    const JobRecord job = LongestJobs()[1];
    struct Case {
        const char* name;
        QSize paper;
        QRect room;  // where the ink must lie
    };
    const Case cases[] = {
        // Room for the page at full size: 680 units centred in 2000, 1000 down.
        {"full size", {2000, 1100}, QRect(660, 0, 680, 1000)},
        // Half the page's width: shrunk to half, 340 × 500.
        {"shrunk", {340, 2000}, QRect(0, 0, 340, 500)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage image = Paper(c.paper);
        {
            QPainter painter(&image);
            PaintSp63Page(painter, job, 0.9, ScreenDpi{96, 96});
        }
        const QRect ink = Ink(image);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_TRUE(c.room.contains(ink))
            << ink.x() << ", " << ink.y() << ", " << ink.width() << " × " << ink.height();
        // The page reaches across most of its room: it is not drawn smaller than it must be.
        EXPECT_GT(ink.width(), c.room.width() * 3 / 4);
    }
}

TEST(Sp63PagePrintTest, EveryLineFitsThePageInThePagesFont) {
    const QFontMetrics metrics{QFont()};
    for (const JobRecord& job : LongestJobs()) {
        SCOPED_TRACE(job.position);
        const auto checked = CheckBySp63(job, 0.9);
        ASSERT_TRUE(std::holds_alternative<Sp63Result>(checked));
        EXPECT_TRUE(std::get<Sp63Result>(checked).reinforced);
        const Sp63PageLayout page = LayOutSp63Page(job, checked);
        for (const Sp63PageLine& line : page.lines) {
            SCOPED_TRACE(line.text);
            EXPECT_LE(line.x + metrics.horizontalAdvance(QString::fromStdString(line.text)),
                      kSp63PageWidth);
        }
        EXPECT_LE(page.lines.back().y + metrics.height(),
                  page.plan ? static_cast<int>(page.plan->top) : kSp63PageHeight);
    }
}

TEST(Sp63PagePrintTest, ThePdfIsOnePageOfA4) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("sp63.pdf"));
    const JobRecord job = LongestJobs()[0];
    EXPECT_EQ(WritePagesPdf(path.toStdString(), Sp63Pages(job, 0.9, ScreenDpi{96, 96}),
                            Sp63PdfPaper(), PageRange{1, 1}),
              std::nullopt);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(HasPdfTrailer(pdf));
    EXPECT_EQ(pdf.count("/Type /Page\n"), 1);
    // A4 in whole points, as Qt gives it.
    EXPECT_EQ(pdf.count("/MediaBox [0 0 595.000000 842.000000]"), 1);
}

}  // namespace
}  // namespace zarkelon
