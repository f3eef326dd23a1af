// Defaults and completeness tests of the job record.
#include "core/job_record.h"

namespace zarkelon {

void ResetJobInputs(JobRecord& job) {
    job.h0 = 0;
    job.a = 0;
    job.b = 0;
    job.x0 = 0;
    job.x1 = 0;
    job.y0 = 0;
    job.F = 0;
    job.Mz = 0;
    job.My = 0;
    job.resultsValid = false;
    job.hasCapital = 0;
    job.slabKind = kSlabFloor;
    job.Rbt = kDefaultRbt;
    job.Rsw = kDefaultRsw;
}

bool HasGeometry(const JobRecord& job) {
    return (job.b != 0 || job.position == kPositionCorner) && job.a != 0;
}

namespace {

bool HasLoad(const JobRecord& job) {
    return job.F != 0 || job.Mz != 0 || job.My != 0;
}

}  // namespace

bool IsInputComplete(const JobRecord& job) {
    return HasGeometry(job) && HasLoad(job) && job.Rbt != 0 && job.Rsw != 0;
}

std::vector<MissingInput> MissingInputs(const JobRecord& job) {
    std::vector<MissingInput> missing;
    if (!HasGeometry(job)) missing.push_back(MissingInput::Geometry);
    if (!HasLoad(job)) missing.push_back(MissingInput::Loads);
    if (job.Rbt == 0) missing.push_back(MissingInput::Rbt);
    if (job.Rsw == 0) missing.push_back(MissingInput::Rsw);
    return missing;
}

}  // namespace zarkelon
