// Batch report of a generated 100,000-entry job file, as text and as CSV.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

#include "cli/batch_report.h"
#include "generated_jobs.h"
#include "jobs/job_file.h"
#include "jobs/job_list.h"
#include "report/csv_report.h"
#include "report/text_report.h"

namespace {

using namespace zarkelon;

// Discards what is written, so that only the report itself is measured.
class NullBuffer : public std::streambuf {
protected:
    // The buffer has no put area, so single characters arrive here; returning the character rather
    // than EOF tells the stream it was written.
    int overflow(int c) override { return c; }
    // Claiming all n characters as taken keeps the stream from going bad.
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

JobList GeneratedList(int count) {
    JobList list;
    for (int i = 0; i < count; ++i) list.Append(bench::GeneratedEntry(i));
    return list;
}

const std::string& JobFilePath() {
    // Runs once, at the first call, so the benchmarks share one file.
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

// The path is fetched before the timed loop, which keeps generating and writing the job file out
// of the measurement.
void RunReport(benchmark::State& state, bool csv, bool detailed) {
    const std::string& path = JobFilePath();
    NullBuffer buffer;
    std::ostream out(&buffer);
    std::ostringstream err;
    for (auto _ : state) {
        // RunBatchReport takes detailed before csv, the reverse of this function's parameters;
        // both are bool, so the compiler would not notice a swap.
        if (RunBatchReport(path, detailed, csv, out, err) != 0) state.SkipWithError("failed");
    }
    // Counts jobs, not reports: 3 iterations give 300000 items, so the rate printed is jobs per
    // second.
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
