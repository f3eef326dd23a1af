// Jobs of the method's worked examples, shared by the core tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "core/job_record.h"

namespace zarkelon::testing {

// The worked values are given to six significant digits.
inline ::testing::AssertionResult Near6(double actual, double expected) {
    const double tolerance = std::fabs(expected) * 1e-5 + 1e-12;
    if (std::fabs(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not " << expected;
}

inline JobRecord BaseJob(ColumnPosition position) {
    JobRecord job;
    ResetJobInputs(job);
    job.position = position;
    job.h0 = 20;
    return job;
}

inline JobRecord MiddleJob() {
    JobRecord job = BaseJob(kPositionMiddle);
    job.a = 40;
    job.b = 40;
    job.F = 50000;
    job.Mz = 1000000;
    return job;
}

inline JobRecord EdgeJob() {
    JobRecord job = BaseJob(kPositionEdge);
    job.a = 40;
    job.b = 40;
    job.x0 = 30;
    job.x1 = 30;
    job.F = 50000;
    job.Mz = 1000000;
    job.My = 500000;
    return job;
}

inline JobRecord CornerJob() {
    JobRecord job = BaseJob(kPositionCorner);
    job.a = 40;
    job.x0 = 30;
    job.x1 = 30;
    job.F = 20000;
    return job;
}

inline JobRecord AsymCornerJob() {
    JobRecord job = BaseJob(kPositionAsymCorner);
    job.a = 40;
    job.b = 60;
    job.x0 = 40;
    job.y0 = 30;
    job.F = 50000;
    job.Mz = 1000000;
    job.My = 500000;
    return job;
}

}  // namespace zarkelon::testing
