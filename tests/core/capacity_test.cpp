// Capacity, reinforcement and the Calculate command against the method's worked values.
#include "core/capacity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "worked.h"

namespace zarkelon {
namespace {

using testing::Near6;

struct CapacityCase {
    std::string name;
    JobRecord job;
    double capacityF;  // F seen by the capacity step; the contour is the job's own
    double Fult, Fb, AswMax, AswRec;
    double AswMaxIntensity, AswRecIntensity;  // NAN where the method gives no value
};

std::vector<CapacityCase> CapacityCases() {
    return {
        {"middle", testing::MiddleJob(), 50000, 34240, 51360, 22.1379, 10.1897, 0.0046121,
         0.0021228},
        // The same contour with F = 36000: 0 < A = 1.13793 < AswMax/4, so the recommendation
        // is raised to the quarter.
        {"middle, lighter load", testing::MiddleJob(), 36000, 34240, 51360, 22.1379, 5.53448,
         0.0046121, 0.0011530},
        {"edge", testing::EdgeJob(), 50000, 31722.35, 38520, 16.6034, 9.56650, NAN, NAN},
    };
}

TEST(CapacityTest, WorkedValues) {
    for (auto worked : CapacityCases()) {
        JobRecord& job = worked.job;
        ContourProps props;
        ASSERT_TRUE(ComputeContour(job, props)) << worked.name;
        job.F = worked.capacityF;
        ComputeCapacity(job, props);
        EXPECT_TRUE(Near6(job.Fult, worked.Fult)) << worked.name;
        EXPECT_TRUE(Near6(job.Fb, worked.Fb)) << worked.name;
        EXPECT_TRUE(Near6(job.AswMax, worked.AswMax)) << worked.name;
        EXPECT_TRUE(Near6(job.AswRec, worked.AswRec)) << worked.name;
        if (!std::isnan(worked.AswMaxIntensity)) {
            // Given to five significant digits.
            EXPECT_NEAR(job.AswMaxIntensity, worked.AswMaxIntensity, 5e-8) << worked.name;
            EXPECT_NEAR(job.AswRecIntensity, worked.AswRecIntensity, 5e-8) << worked.name;
        }
    }
}

TEST(CapacityTest, CornerFultOfTheWorkedContour) {
    JobRecord job = testing::CornerJob();
    ASSERT_TRUE(Calculate(job));
    EXPECT_NEAR(job.Fult, 6420, 0.5);
}

TEST(CapacityTest, SymmetricCornerIgnoresEyInTheFirstCandidateOnly) {
    // A contour where the first candidate governs: with ey the other positions lower it.
    ContourProps props;
    props.u = 100;
    props.ex = 30;
    props.Wy1 = 1000;
    props.Wy2 = 1000;
    props.ey = 10;
    props.Wx = 1000;
    JobRecord job = testing::BaseJob(kPositionCorner);
    ComputeCapacity(job, props);
    const double K = job.Rbt * job.h0;
    const double D1 = 1.0 / 100 - 30.0 / 1000, E = 10.0 / 1000, D2 = 1.0 / 100 + 30.0 / 1000;
    EXPECT_DOUBLE_EQ(job.Fult, std::min(K / std::fabs(D1), K / (E + std::fabs(D2))));
    job.position = kPositionAsymCorner;
    ComputeCapacity(job, props);
    EXPECT_DOUBLE_EQ(job.Fult, std::min(K / (std::fabs(D1) + E), K / (E + std::fabs(D2))));
}

TEST(CapacityTest, RecommendationFollowsTheRequiredArea) {
    JobRecord job = testing::MiddleJob();
    ContourProps props;
    ComputeMiddleContour(job, props);
    ComputeCapacity(job, props);
    const double fult = job.Fult;

    job.F = fult;  // fully used: nothing required
    ComputeCapacity(job, props);
    EXPECT_EQ(job.AswRec, 0);

    job.F = fult / 2;  // spare capacity: a negative area, stored as such
    ComputeCapacity(job, props);
    EXPECT_LT(job.AswRec, 0);
    EXPECT_DOUBLE_EQ(job.AswRec, job.Fb * (job.F / job.Fult - 1) / 0.8 / job.Rsw);
}

TEST(CalculateTest, RefusesIncompleteInputsWithoutTouchingTheRecord) {
    struct Case {
        const char* name;
        void (*change)(JobRecord&);
    } cases[] = {
        {"no b", [](JobRecord& j) { j.b = 0; }},
        {"no a", [](JobRecord& j) { j.a = 0; }},
        {"no loads", [](JobRecord& j) { j.F = j.Mz = j.My = 0; }},
        {"no Rbt", [](JobRecord& j) { j.Rbt = 0; }},
        {"no Rsw", [](JobRecord& j) { j.Rsw = 0; }},
    };
    for (const auto& c : cases) {
        JobRecord job = testing::MiddleJob();
        job.Fult = 123;
        job.resultsValid = true;  // the flag keeps its value on refusal
        c.change(job);
        EXPECT_FALSE(Calculate(job)) << c.name;
        EXPECT_TRUE(job.resultsValid) << c.name;
        EXPECT_EQ(job.Fult, 123) << c.name;
    }
}

TEST(CalculateTest, SquareCornerNeedsNoB) {
    JobRecord job = testing::CornerJob();
    job.b = 0;
    EXPECT_TRUE(Calculate(job));
    EXPECT_TRUE(job.resultsValid);
}

TEST(CalculateTest, UnknownPositionRepaintsWithoutComputing) {
    JobRecord job = testing::MiddleJob();
    job.position = 0;
    EXPECT_TRUE(Calculate(job));
    EXPECT_FALSE(job.resultsValid);
    EXPECT_EQ(job.Fult, 0);
}

TEST(CalculateTest, ZeroForceWithAMomentComputesNonFiniteResults) {
    JobRecord job = testing::MiddleJob();
    job.F = 0;
    ASSERT_TRUE(Calculate(job));
    EXPECT_TRUE(job.resultsValid);
    EXPECT_TRUE(job.Fult == 0 || std::isnan(job.Fult));
}

TEST(CalculateTest, TwiceGivesIdenticalResults) {
    JobRecord first = testing::AsymCornerJob();
    Calculate(first);
    JobRecord second = first;
    Calculate(second);
    EXPECT_EQ(first.Fult, second.Fult);
    EXPECT_EQ(first.AswRec, second.AswRec);
    EXPECT_EQ(first.AswRecIntensity, second.AswRecIntensity);
    EXPECT_TRUE(second.resultsValid);
}

}  // namespace
}  // namespace zarkelon
