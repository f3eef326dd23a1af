// libFuzzer target: any bytes as the record of a recovery copy (which a crash, a full disk or a
// hand may leave damaged) are refused, leaving the record as it was, or give a record whose
// text reads back to the very same record.
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "jobs/recovery_files.h"

namespace {

using zarkelon::RecoveryRecord;

void Require(bool condition) {
    if (!condition) std::abort();
}

// Bit for bit, so that a NaN read from the text still compares equal to itself.
bool Same(const RecoveryRecord& a, const RecoveryRecord& b) {
    const double zarkelon::JobInputs::*doubles[] = {
        &zarkelon::JobInputs::a,   &zarkelon::JobInputs::b,  &zarkelon::JobInputs::h0,
        &zarkelon::JobInputs::x0,  &zarkelon::JobInputs::x1, &zarkelon::JobInputs::y0,
        &zarkelon::JobInputs::F,   &zarkelon::JobInputs::Mz, &zarkelon::JobInputs::My,
        &zarkelon::JobInputs::Rbt, &zarkelon::JobInputs::Rsw};
    for (auto member : doubles) {
        const double x = a.job.*member, y = b.job.*member;
        // The text keeps a NaN as one, without its payload.
        if (x != x && y != y) continue;
        if (std::bit_cast<std::uint64_t>(x) != std::bit_cast<std::uint64_t>(y)) return false;
    }
    return a.owner == b.owner && a.saved == b.saved && a.file == b.file &&
           a.modified == b.modified && a.jobUnsaved == b.jobUnsaved &&
           a.resultsValid == b.resultsValid && a.loadedEntry == b.loadedEntry &&
           a.entries == b.entries && a.job.position == b.job.position &&
           a.job.slabKind == b.job.slabKind && a.job.hasCapital == b.job.hasCapital &&
           a.job.title == b.job.title && a.disk == b.disk;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    RecoveryRecord record;
    record.file = "kept";
    if (zarkelon::ParseRecoveryText(text, record)) {
        Require(record.file == "kept" && record.entries == 0);
        return 0;
    }
    Require(record.loadedEntry <= record.entries);
    RecoveryRecord again;
    Require(!zarkelon::ParseRecoveryText(zarkelon::RecoveryText(record), again));
    Require(Same(record, again));
    return 0;
}
