// Batch report of a generated 100,000-entry job file, as text and as CSV.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

#include "cli/batch_report.h"
#include "jobs/job_file.h"
#include "jobs/job_list.h"

namespace {

using namespace zarkelon;

// Discards what is written, so that only the report itself is measured.
class NullBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// A mix of the four positions, both slab kinds, capitals, titles and a few incomplete jobs.
JobList GeneratedList(int count) {
    JobList list;
    for (int i = 0; i < count; ++i) {
        JobEntry e;
        e.position = 1 + i % 4;
        e.slabKind = (i / 4) % 2 ? 1 : 0;
        e.hasCapital = (i / 8) % 2;
        e.Rbt = 7.5 + (i % 7);
        e.Rsw = 2150 + 50 * (i % 15);
        e.a = 30 + i % 41;
        e.b = (i % 97 == 0) ? 0 : 30 + (i * 7) % 51;
        e.h0 = 15 + i % 26;
        e.x0 = 20 + i % 31;
        e.x1 = e.hasCapital ? e.x0 - 5 : e.x0;
        e.y0 = 25 + i % 29;
        e.F = 10000 + 137.0 * (i % 1000);
        e.Mz = 1000.0 * (i % 2000);
        e.My = 700.0 * (i % 1500);
        e.title = "Колонна " + std::to_string(i + 1);
        list.Append(e);
    }
    return list;
}

const std::string& JobFilePath() {
    static const std::string path = [] {
        auto file = std::filesystem::temp_directory_path() / "zarkelon-bench-100000.zrk";
        if (auto error = WriteJobFile(file.string(), GeneratedList(100000))) {
            std::fprintf(stderr, "%s\n", error->c_str());
            std::abort();
        }
        return file.string();
    }();
    return path;
}

void RunReport(benchmark::State& state, bool csv, bool detailed) {
    const std::string& path = JobFilePath();
    NullBuffer buffer;
    std::ostream out(&buffer);
    std::ostringstream err;
    for (auto _ : state) {
        if (RunBatchReport(path, detailed, csv, out, err) != 0) state.SkipWithError("failed");
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}

void BM_CsvReport100k(benchmark::State& state) {
    RunReport(state, true, false);
}
void BM_TextReport100k(benchmark::State& state) {
    RunReport(state, false, false);
}
void BM_DetailedTextReport100k(benchmark::State& state) {
    RunReport(state, false, true);
}

BENCHMARK(BM_CsvReport100k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextReport100k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DetailedTextReport100k)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
