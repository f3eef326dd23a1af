// One full paint of the result page into a window-sized image through the result view: the
// edge column with the pyramid pictures from BMP/ and the intermediate-results listing on, and
// the same page with one 4096 × 4096 picture, the largest the reader takes, at 1, 8 and 24
// bits per pixel.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <vector>

#include "bmp_builder.h"
#include "core/job_record.h"
#include "pictures/picture_files.h"
#include "pictures/picture_set.h"
#include "view/zarkelon_view.h"

namespace {

using namespace zarkelon;

// The calculated edge job the page shows.
void SetEdgeJob(JobRecord& job, benchmark::State& state) {
    job.position = kPositionEdge;
    job.title = "Пример 2: колонна на ребре плиты";
    job.a = 40;
    job.b = 40;
    job.x0 = job.x1 = 30;
    job.h0 = 20;
    job.F = 50000;
    job.Mz = 1000000;
    job.My = 500000;
    job.detailedOutput = true;
    job.pyramidView = true;
    if (!Calculate(job)) state.SkipWithError("the edge job does not calculate");
}

// Paints the page once per iteration, as a paint event does.
void PaintRepeatedly(benchmark::State& state, const PagePictures& pictures) {
    JobRecord job;
    JobList list;
    CZarkelon1View view(job, list, pictures);
    view.resize(950, 713);
    SetEdgeJob(job, state);
    QImage image(950, 713, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        view.OnDraw(painter);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_PaintEdgePage(benchmark::State& state) {
    const PictureSet pictures(ProgramFolder() / kPictureFolder);
    PaintRepeatedly(state, pictures.Pages());
}
BENCHMARK(BM_PaintEdgePage)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

// A 4096 × 4096 picture of the given depth with a grey palette and striped pixels.
CDib LargePicture(int bitsPerPixel) {
    bmptest::BmpLayout layout;
    layout.width = 4096;
    layout.height = 4096;
    layout.bitsPerPixel = static_cast<std::uint16_t>(bitsPerPixel);
    if (bitsPerPixel <= 8) layout.colorTable = bmptest::GreyTable(1 << bitsPerPixel);
    const auto rowBytes = static_cast<std::size_t>((4096 * bitsPerPixel + 31) / 32 * 4);
    layout.pixels.resize(rowBytes * 4096);
    for (std::size_t i = 0; i < layout.pixels.size(); ++i)
        layout.pixels[i] = static_cast<std::uint8_t>(i % 251);
    return CDib::FromFileBytes(bmptest::BuildBmp(layout));
}

void BM_PaintLargePicture(benchmark::State& state) {
    const CDib dib = LargePicture(static_cast<int>(state.range(0)));
    if (!dib.IsValid()) state.SkipWithError("the 4096 x 4096 picture is not read");
    PagePictures pictures;
    pictures.floor[1] = &dib;
    PaintRepeatedly(state, pictures);
}
BENCHMARK(BM_PaintLargePicture)
    ->ArgName("bpp")
    ->Arg(1)
    ->Arg(8)
    ->Arg(24)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
