// Opening a 1,000,000-entry job file (about 152 MB): the time against reading its bytes, and
// the peak memory against the file's size.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "jobs/job_file.h"
#include "jobs/job_list.h"

namespace {

using namespace zarkelon;

constexpr int kEntries = 1'000'000;

// A job file of a million entries with Russian titles, written once into the temporary folder.
const std::string& BigFile() {
    static const std::string path = [] {
        const auto file = std::filesystem::temp_directory_path() / "zarkelon-bench-1m.zrk";
        JobList list;
        for (int i = 0; i < kEntries; ++i) {
            JobEntry entry;
            entry.position = 1 + i % 4;
            entry.slabKind = static_cast<std::uint8_t>(i % 2);
            entry.Rsw = 2900;
            entry.Rbt = 10.7;
            entry.a = 40 + i % 7;
            entry.b = 40;
            entry.x0 = entry.x1 = 30;
            entry.y0 = 20;
            entry.h0 = 20;
            entry.F = 50000 + i;
            entry.Mz = 1000000;
            entry.title = "Колонна по оси Б-" + std::to_string(i);
            list.Append(std::move(entry));
        }
        if (auto reason = WriteJobFile(file.string(), list)) throw std::runtime_error(*reason);
        return file.string();
    }();
    return path;
}

// The process's resident set now and at its peak, in bytes, from /proc/self/status.
long long StatusBytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key + ":", 0) == 0) return std::stoll(line.substr(key.size() + 1)) * 1024;
    }
    return 0;
}

// Makes the peak start again from the current resident set (Linux: clear_refs 5).
void ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

void BM_ReadFileBytes(benchmark::State& state) {
    const std::string& path = BigFile();
    const auto size = std::filesystem::file_size(path);
    for (auto _ : state) {
        std::vector<char> bytes(size);
        std::ifstream in(path, std::ios::binary);
        in.read(bytes.data(), static_cast<std::streamsize>(size));
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
BENCHMARK(BM_ReadFileBytes)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

void BM_OpenJobFile(benchmark::State& state) {
    const std::string& path = BigFile();
    const auto size = static_cast<double>(std::filesystem::file_size(path));
    double peakRatio = 0;
    for (auto _ : state) {
        JobList list;
        ResetPeak();
        const long long before = StatusBytes("VmRSS");
        if (ReadJobFile(path, list)) state.SkipWithError("the file did not read");
        const long long peak = StatusBytes("VmHWM");
        peakRatio = std::max(peakRatio, static_cast<double>(peak - before) / size);
        benchmark::DoNotOptimize(list.Size());
    }
    state.counters["peak_memory_over_file_size"] = peakRatio;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
BENCHMARK(BM_OpenJobFile)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace

BENCHMARK_MAIN();
