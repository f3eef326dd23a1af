// The batch report: every job of a job file calculated and written as text or CSV.
#include "cli/batch_report.h"

#include <charconv>
#include <ostream>

#include "core/capacity.h"
#include "jobs/job_file.h"
#include "report/listing.h"
#include "report/number_format.h"
#include "report/page_text.h"

namespace zarkelon {
namespace {

void AppendLine(std::string& out, const std::string& text) {
    out += text;
    out += '\n';
}

// A CSV field is quoted when it holds a separator, a quote or a line break.
void AppendCsvText(std::string& out, const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        out += text;
        return;
    }
    out += '"';
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

void AppendCsvNumber(std::string& out, double value) {
    out += ',';
    AppendShortest(out, value);
}

void AppendInteger(std::string& out, long long value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// Rough bytes per entry, so that the report's text grows without repeated copying.
constexpr std::size_t kTextBytesPerEntry = 1400;
constexpr std::size_t kCsvBytesPerEntry = 320;

constexpr const char* kCsvHeader =
    "entry,title,position,slabKind,hasCapital,a_cm,b_cm,h0_cm,x0_cm,x1_cm,y0_cm,F_t,Mz_tm,My_tm,"
    "Rbt_kgf_cm2,Rsw_kgf_cm2,Fult_t,usage_pct,usage_max_pct,AswMax_cm2,AswMaxIntensity_cm2_m2,"
    "AswRec_cm2,AswRecIntensity_cm2_m2";

}  // namespace

JobRecord LoadJobForReport(const JobEntry& entry, bool detailed) {
    JobRecord job;
    ResetJobInputs(job);
    job.detailedOutput = detailed;
    CopyEntryIntoJob(entry, job);
    Calculate(job);
    return job;
}

std::string TextReport(const JobList& list, bool detailed) {
    std::string out;
    out.reserve(list.Size() * kTextBytesPerEntry);
    long long k = 0;
    for (const auto& entry : list) {
        JobRecord job = LoadJobForReport(entry, detailed);
        out += "Задание №";
        AppendInteger(out, ++k);
        out += '\n';
        for (const auto& line : PageLines(job)) AppendLine(out, line.text);
        if (ShowsListingOnScreen(job)) {
            for (const auto& line : PrepareListing(job)) AppendLine(out, line.text);
        }
        out += '\n';
    }
    return out;
}

std::string CsvReport(const JobList& list) {
    std::string out;
    out.reserve(list.Size() * kCsvBytesPerEntry + 512);
    out += kCsvHeader;
    out += '\n';
    long long k = 0;
    for (const auto& entry : list) {
        const JobRecord job = LoadJobForReport(entry, false);
        AppendInteger(out, ++k);
        out += ',';
        AppendCsvText(out, job.title);
        for (long long v :
             {static_cast<long long>(job.position), static_cast<long long>(job.slabKind),
              static_cast<long long>(job.hasCapital)}) {
            out += ',';
            AppendInteger(out, v);
        }
        for (double v : {job.a, job.b, job.h0, job.x0, job.x1, job.y0, job.F / 1000,
                         job.Mz / 100000, job.My / 100000, job.Rbt, job.Rsw})
            AppendCsvNumber(out, v);
        if (job.resultsValid) {
            for (double v :
                 {job.Fult / 1000, job.F * 100 / job.Fult, job.F * 100 / job.Fult * 0.5, job.AswMax,
                  job.AswMaxIntensity * 10000, job.AswRec, job.AswRecIntensity * 10000})
                AppendCsvNumber(out, v);
        } else {
            out += ",,,,,,,";
        }
        out += '\n';
    }
    return out;
}

int RunBatchReport(const std::string& path, bool detailed, bool csv, std::ostream& out,
                   std::ostream& err) {
    JobList list;
    if (auto reason = ReadJobFile(path, list)) {
        err << "zarkelon: " << *reason << '\n';
        return 1;
    }
    const std::string report = csv ? CsvReport(list) : TextReport(list, detailed);
    out.write(report.data(), static_cast<std::streamsize>(report.size()));
    out.flush();
    return out ? 0 : 1;
}

}  // namespace zarkelon
