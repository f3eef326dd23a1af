// Importing a table of 100,000 jobs: the program's own CSV report read back, and the same table
// as a spreadsheet in a Russian locale saves it (';', decimal commas, Windows-1251) read from a
// file, as the window's import reads it, and written as a job file by --import, which reads
// the file twice.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/command_line.h"
#include "cli/table_import.h"
#include "generated_jobs.h"
#include "jobs/csv_import.h"
#include "jobs/job_list.h"
#include "jobs/windows1251.h"
#include "report/csv_report.h"

namespace {

using namespace zarkelon;

constexpr int kRows = 100000;

const std::string& ReportTable() {
    static const std::string table = [] {
        JobList list;
        for (int i = 0; i < kRows; ++i) list.Append(bench::GeneratedEntry(i));
        return CsvReport(list);
    }();
    return table;
}

// The report's table with ';' between the fields and a decimal comma in the numbers (the titles
// hold neither a comma nor a point), in Windows-1251.
const std::string& RussianTableFile() {
    static const std::string path = [] {
        std::string table = ReportTable();
        for (char& c : table) {
            if (c == ',') {
                c = ';';
            } else if (c == '.') {
                c = ',';
            }
        }
        const auto file = std::filesystem::temp_directory_path() / "zarkelon-bench-100000.csv";
        std::ofstream(file, std::ios::binary) << *EncodeWindows1251(table);
        return file.string();
    }();
    return path;
}

void BM_ParseReportTable(benchmark::State& state) {
    const std::string& table = ReportTable();
    for (auto _ : state) {
        JobList rows;
        if (ParseJobTable(table, rows)) state.SkipWithError("the table did not read");
        benchmark::DoNotOptimize(rows.Size());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(table.size()));
}
BENCHMARK(BM_ParseReportTable)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

void BM_ImportRussianTableFile(benchmark::State& state) {
    const std::string& path = RussianTableFile();
    for (auto _ : state) {
        JobList rows;
        if (auto reason = ImportJobTable(path, rows)) state.SkipWithError(reason->c_str());
        if (rows.Size() != kRows) state.SkipWithError("rows are missing");
        benchmark::DoNotOptimize(rows.Size());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(std::filesystem::file_size(path)));
}
BENCHMARK(BM_ImportRussianTableFile)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

void BM_ImportCommandRussianTableFile(benchmark::State& state) {
    const std::string& path = RussianTableFile();
    const std::string output =
        (std::filesystem::temp_directory_path() / "zarkelon-bench-100000.zrk").string();
    Command command;
    command.mode = CommandMode::Import;
    command.file = path;
    command.output = output;
    for (auto _ : state) {
        std::ostringstream err;
        if (RunTableImport(command, err) != 0) state.SkipWithError(err.str().c_str());
    }
    std::filesystem::remove(output);
    state.SetItemsProcessed(state.iterations() * kRows);
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(std::filesystem::file_size(path)));
}
BENCHMARK(BM_ImportCommandRussianTableFile)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace

BENCHMARK_MAIN();
