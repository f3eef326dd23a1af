// Copies between the job record and a list entry, removing one entry, appending a list.
#include "jobs/job_list.h"

#include <stdexcept>

namespace zarkelon {

void JobList::Remove(std::size_t index) {
    if (index >= entries_.size()) throw std::out_of_range("JobList::Remove");
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
}

void JobList::AppendAll(JobList&& other) {
    const std::size_t before = entries_.size();
    // Each entry leaves `other` as it comes in here, so that its blocks are freed on the way
    // and a long list is never held twice.
    try {
        while (!other.entries_.empty()) {
            entries_.push_back(std::move(other.entries_.front()));
            other.entries_.pop_front();
        }
    } catch (...) {
        entries_.resize(before);
        throw;
    }
}

JobEntry EntryFromJob(const JobRecord& job) {
    JobEntry entry;
    entry.position = job.position;
    entry.slabKind = job.slabKind;
    entry.hasCapital = job.hasCapital;
    entry.Rsw = job.Rsw;
    entry.Rbt = job.Rbt;
    entry.x0 = job.x0;
    entry.x1 = job.x1;
    entry.y0 = job.y0;
    entry.b = job.b;
    entry.a = job.a;
    entry.h0 = job.h0;
    entry.F = job.F;
    entry.Mz = job.Mz;
    entry.My = job.My;
    entry.title = job.title;
    return entry;
}

void CopyEntryIntoJob(const JobEntry& entry, JobRecord& job) {
    job.position = entry.position;
    job.slabKind = entry.slabKind;
    job.hasCapital = entry.hasCapital;
    job.Rsw = entry.Rsw;
    job.Rbt = entry.Rbt;
    job.x0 = entry.x0;
    job.x1 = entry.x1;
    job.y0 = entry.y0;
    job.b = entry.b;
    job.a = entry.a;
    job.h0 = entry.h0;
    job.F = entry.F;
    job.Mz = entry.Mz;
    job.My = entry.My;
    job.title = entry.title;
    job.resultsValid = false;
}

}  // namespace zarkelon
