// The result view: what construction does to the job, scroll extents, print set-up.
#include "view/zarkelon_view.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>

#include "bmp_builder.h"
#include "core/capacity.h"
#include "pictures/dib.h"
#include "worked.h"

namespace zarkelon {
namespace {

class ViewTest : public ::testing::Test {
protected:
    // Paints the page once, as a paint event does, so that the view sets its extent.
    void Paint() {
        QImage image(950, 713, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        view.OnDraw(painter);
    }

    JobRecord job;
    JobList list;
    CZarkelon1View view{job, list, PagePictures{}};
};

TEST(ViewConstructionTest, ResetsTheInputsButNotTheDisplayChoices) {
    JobRecord job = testing::EdgeJob();
    job.title = "Перекрытие 3";
    job.detailedOutput = true;
    job.pyramidView = true;
    job.resultsValid = true;
    job.Rbt = 12;
    JobList list;
    CZarkelon1View view(job, list, PagePictures{});
    EXPECT_EQ(job.h0, 0);
    EXPECT_EQ(job.F, 0);
    EXPECT_EQ(job.Rbt, 10.7);
    EXPECT_EQ(job.Rsw, 2900);
    EXPECT_FALSE(job.resultsValid);
    EXPECT_EQ(job.position, kPositionEdge);
    EXPECT_EQ(job.title, "Перекрытие 3");
    EXPECT_TRUE(job.detailedOutput);
    EXPECT_TRUE(job.pyramidView);
}

TEST_F(ViewTest, ScrollExtentFollowsTheListing) {
    view.resize(950, 713);
    view.OnInitialUpdate();
    EXPECT_EQ(view.Extent().total, QSize(100, 100));

    struct Case {
        JobRecord job;
        const char* title;
        int height;
    } cases[] = {
        {testing::MiddleJob(), "", 780},     {testing::MiddleJob(), "М", 810},
        {testing::EdgeJob(), "", 810},       {testing::EdgeJob(), "Край", 840},
        {testing::AsymCornerJob(), "", 810},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        job = c.job;
        job.title = c.title;
        job.detailedOutput = true;
        ASSERT_TRUE(Calculate(job));
        Paint();
        EXPECT_EQ(view.Extent().total, QSize(100, c.height));
        EXPECT_EQ(view.Extent().page, view.viewport()->size());
        EXPECT_EQ(view.Extent().line.height(), 30);
        EXPECT_EQ(view.verticalScrollBar()->singleStep(), 30);
        EXPECT_EQ(view.verticalScrollBar()->maximum(),
                  std::max(0, c.height - view.viewport()->height()));
    }

    // Without the listing the extent goes back to 100 × 100.
    job.detailedOutput = false;
    Paint();
    EXPECT_EQ(view.Extent().total, QSize(100, 100));
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 0);
}

TEST_F(ViewTest, TallClientAreaNeedsNoScrollBar) {
    job = testing::EdgeJob();
    job.title = "Край";
    job.detailedOutput = true;
    ASSERT_TRUE(Calculate(job));
    view.resize(950, 900);
    view.show();
    Paint();
    EXPECT_EQ(view.Extent().total.height(), 840);
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 0);
}

TEST_F(ViewTest, PrintRangeAndScales) {
    QPrinter printer;
    job.detailedOutput = false;
    view.OnPreparePrinting(printer);
    EXPECT_EQ(printer.fromPage(), 1);
    EXPECT_EQ(printer.toPage(), 1);
    job.detailedOutput = true;
    view.OnPreparePrinting(printer);
    EXPECT_EQ(printer.toPage(), 2);

    view.screenDpiX = view.screenDpiY = 96;
    view.SetPrintResolution(600, 600);
    EXPECT_EQ(view.printScaleX, 6.25f);
    EXPECT_EQ(view.printScaleY, 6.25f);
    view.SetPrintResolution(600, 300);
    EXPECT_EQ(view.printScaleX, 6.25f);
    EXPECT_EQ(view.printScaleY, 3.125f);
    EXPECT_EQ(view.printDpiY, 300);

    printer.setResolution(600);
    view.OnBeginPrinting(printer);
    EXPECT_EQ(view.printDpiX, 600);
    EXPECT_EQ(view.printScaleX, 600.0f / 96);
}

// Rightmost column of the image with any non-white pixel; -1 when blank.
int RightmostInk(const QImage& image) {
    for (int x = image.width() - 1; x >= 0; --x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) return x;
    return -1;
}

TEST_F(ViewTest, PrintoutFitsPaperNarrowerThanThePage) {
    job = testing::EdgeJob();
    job.title = "Пример: колонна на ребре плиты";
    ASSERT_TRUE(Calculate(job));
    view.screenDpiX = view.screenDpiY = 96;
    view.SetPrintResolution(600, 600);
    const auto printOn = [&](int width) {
        QImage paper(width, 6800, QImage::Format_RGB32);
        paper.fill(Qt::white);
        // A printer's resolution, so that text is sized as on paper.
        paper.setDotsPerMeterX(qRound(600 / 0.0254));
        paper.setDotsPerMeterY(qRound(600 / 0.0254));
        QPainter painter(&paper);
        view.OnPrint(painter, 1);
        painter.end();
        return RightmostInk(paper);
    };
    // On paper wide enough the page prints at full scale and its lines reach past what A4
    // holds at 600 dots per inch (under 4900 dots); on A4 they are shrunk to fit.
    EXPECT_GT(printOn(7000), 4800);
    const int right = printOn(4800);
    EXPECT_GT(right, 3000);
    EXPECT_LT(right, 4800 - 20);
}

// A valid 8-bit picture of the given size, grey, every pixel at palette entry 1.
CDib GreyPicture(int width, int height) {
    bmptest::BmpLayout layout;
    layout.width = width;
    layout.height = height;
    layout.colorTable = bmptest::GreyTable(256);
    layout.pixels.assign(static_cast<std::size_t>(PictureRowBytes(width, 8) * height), 1);
    return CDib::FromFileBytes(bmptest::BuildBmp(layout));
}

TEST(ViewPicturesTest, EachPictureIsConvertedOnceForAllPaintsAndPrintouts) {
    const CDib floor = GreyPicture(40, 30), mat = GreyPicture(50, 20);
    PagePictures pictures;
    pictures.floor[1] = &floor;
    pictures.mat[1] = &mat;
    JobRecord job;
    JobList list;
    CZarkelon1View view(job, list, pictures);
    job = testing::EdgeJob();
    job.pyramidView = true;
    QImage image(950, 713, QImage::Format_RGB32);
    for (int paint = 0; paint < 3; ++paint) {
        QPainter painter(&image);
        view.OnDraw(painter);
    }
    QImage paper(5000, 6800, QImage::Format_RGB32);
    QPainter painter(&paper);
    view.OnPrint(painter, 1);
    painter.end();
    EXPECT_EQ(view.PictureImages().Conversions(), 2u);
}

}  // namespace
}  // namespace zarkelon
