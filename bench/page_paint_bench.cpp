// One full paint of the result page into a window-sized image: edge column, pyramid pictures
// and the intermediate-results listing on, through the result view.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "core/capacity.h"
#include "ui/zarkelon_view.h"
#include "view/picture_files.h"
#include "view/picture_set.h"

namespace {

using namespace zarkelon;

void BM_PaintEdgePage(benchmark::State& state) {
    const PictureSet pictures(ProgramFolder() / kPictureFolder);
    JobRecord job;
    JobList list;
    CZarkelon1View view(job, list, pictures.Pages());
    view.resize(950, 713);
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
    QImage image(950, 713, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        view.OnDraw(painter);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PaintEdgePage)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
