// The summary table over a 1,000,000-entry list: opening it to its first paint, a page of it
// far down, sorting by usage and by title, grouping by title (every title its own column, and
// ten load cases a column), and the export of all of it as CSV.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTableView>
#include <string>

#include "cli/batch_report.h"
#include "dialogs/summary_model.h"
#include "dialogs/summary_window.h"
#include "generated_jobs.h"
#include "jobs/job_list.h"

namespace {

using namespace zarkelon;

constexpr int kEntries = 1'000'000;

// The generated mix, each title its own ("Колонна 1", "Колонна 2", …).
const JobList& DistinctTitles() {
    static const JobList list = [] {
        JobList made;
        for (int i = 0; i < kEntries; ++i) made.Append(bench::GeneratedEntry(i));
        return made;
    }();
    return list;
}

// The same entries as a building of 100,000 columns under ten load combinations each.
const JobList& TenCasesAColumn() {
    static const JobList list = [] {
        JobList made;
        for (int i = 0; i < kEntries; ++i) {
            JobEntry entry = bench::GeneratedEntry(i);
            entry.title = "Колонна " + std::to_string(i / 10 + 1);
            made.Append(std::move(entry));
        }
        return made;
    }();
    return list;
}

// From nothing to the window's first paint: the model, the view, and the rows it shows.
void BM_OpenSummary(benchmark::State& state) {
    const JobList& list = DistinctTitles();
    for (auto _ : state) {
        SummaryWindow window(list, nullptr);
        window.show();
        const QImage shot = window.grab().toImage();
        benchmark::DoNotOptimize(shot.constBits());
    }
}
BENCHMARK(BM_OpenSummary)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

// A jump half-way down the list and the paint of the rows there: each a fresh calculation.
void BM_PaintFarDown(benchmark::State& state) {
    SummaryWindow window(DistinctTitles(), nullptr);
    window.show();
    QScrollBar* bar = window.Table().verticalScrollBar();
    int step = 0;
    for (auto _ : state) {
        bar->setValue(bar->maximum() / 2 + (step++ % 2) * 1000);
        const QImage shot = window.Table().viewport()->grab().toImage();
        benchmark::DoNotOptimize(shot.constBits());
    }
}
BENCHMARK(BM_PaintFarDown)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

// The first sort by a result column calculates every entry for its keys; later ones reuse them.
void BM_SortByUsage(benchmark::State& state) {
    const bool keysKept = state.range(0) != 0;
    SummaryModel model(DistinctTitles());
    if (keysKept) model.sort(static_cast<int>(SummaryColumn::Usage), Qt::DescendingOrder);
    for (auto _ : state) {
        state.PauseTiming();
        model.sort(0, Qt::AscendingOrder);
        if (!keysKept) model.Refresh();
        state.ResumeTiming();
        model.sort(static_cast<int>(SummaryColumn::Usage), Qt::DescendingOrder);
        benchmark::DoNotOptimize(model.Entries().data());
    }
}
BENCHMARK(BM_SortByUsage)
    ->ArgName("keysKept")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

void BM_SortByTitle(benchmark::State& state) {
    SummaryModel model(DistinctTitles());
    for (auto _ : state) {
        state.PauseTiming();
        model.sort(0, Qt::AscendingOrder);
        state.ResumeTiming();
        model.sort(static_cast<int>(SummaryColumn::Title), Qt::AscendingOrder);
        benchmark::DoNotOptimize(model.Entries().data());
    }
}
BENCHMARK(BM_SortByTitle)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

// Grouping with the usages still to calculate, as the check box does after the list changed.
void BM_GroupByTitle(benchmark::State& state) {
    const JobList& list = state.range(0) == 1 ? DistinctTitles() : TenCasesAColumn();
    SummaryModel model(list);
    for (auto _ : state) {
        state.PauseTiming();
        model.SetGrouped(false);
        model.Refresh();
        state.ResumeTiming();
        model.SetGrouped(true);
        benchmark::DoNotOptimize(model.Entries().data());
    }
    state.counters["rows"] = static_cast<double>(model.Entries().size());
}
BENCHMARK(BM_GroupByTitle)
    ->ArgName("casesPerColumn")
    ->Arg(1)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// The CSV of every entry, as the export writes it, into a writer that keeps nothing.
void BM_ExportCsv(benchmark::State& state) {
    const JobList& list = DistinctTitles();
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        WriteCsvReport(list, [&bytes](const void*, std::size_t n) {
            bytes += n;
            return true;
        });
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_ExportCsv)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
