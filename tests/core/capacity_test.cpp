// Capacity, reinforcement and the Calculate command against values worked from the method.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/job_record.h"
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

JobRecord WithMz(JobRecord job, double Mz) {
    job.Mz = Mz;
    return job;
}

JobRecord WithMy(JobRecord job, double My) {
    job.My = My;
    return job;
}

std::vector<CapacityCase> CapacityCases() {
    return {
        {"middle", testing::MiddleJob(), 50000, 34240, 51360, 22.1379, 10.1897, 0.0046121,
         0.0021228},
        // The same contour with F = 36000: 0 < A = 1.13793 < AswMax/4, so the recommendation
        // is raised to the quarter.
        {"middle, lighter load", testing::MiddleJob(), 36000, 34240, 51360, 22.1379, 5.53448,
         0.0046121, 0.0011530},
        {"edge", testing::EdgeJob(), 50000, 31722.35, 38520, 16.6034, 9.56650, NAN, NAN},
        // Worked by hand from the method; K = Rbt·h0 = 10.7·20 = 214 throughout, and the
        // contours are those worked in the contour tests.
        //
        // u = 240, ex = −10, ey = 15, Wy1 = Wy2 = 5133.33, Wx = 4333.33:
        // D1 = 1/240 + 10/5133.33 = 0.00611472, D2 = 1/240 − 10/5133.33 = 0.00221861,
        // E = 15/4333.33 = 0.00346154; G = 214/(D1 + E) = 22346.9 < H = 214/(E + D2) = 37675.0,
        // so G governs. Fb = 214·240 = 51360, AswMax = 51360/0.8/2900 = 22.1379,
        // A = 22.1379·(40000/22346.9 − 1) = 17.4880; intensities /240/20.
        {"middle, both moments: G governs", testing::MiddleJobWithBothMoments(), 40000, 22346.9,
         51360, 22.1379, 17.4880, 0.0046121, 0.0036433},
        // The same with My reversed: ey = −15 and only |ey| counts.
        {"middle, My reversed", WithMy(testing::MiddleJobWithBothMoments(), -1200000), 40000,
         22346.9, 51360, 22.1379, 17.4880, 0.0046121, 0.0036433},
        // The worked middle contour with Mz = ±3000000: ex = 0.5·3000000/50000 = ±30, ey = 0.
        // For +30, D1 = 1/240 − 30/4800 = −0.00208333 (the stress changes sign on that side)
        // and D2 = 1/240 + 30/4800 = 0.0104167: G = 214/0.00208333 = 102720 > H = 20544.0;
        // for −30 the two sides swap and G = 20544.0 governs. A = 22.1379·(50000/20544 − 1)
        // = 31.7414.
        {"middle, ex = 30: one side in tension", WithMz(testing::MiddleJob(), 3000000), 50000,
         20544, 51360, 22.1379, 31.7414, 0.0046121, 0.0066128},
        {"middle, ex = −30: the other side", WithMz(testing::MiddleJob(), -3000000), 50000, 20544,
         51360, 22.1379, 31.7414, 0.0046121, 0.0066128},
        // u = 160, ex = 4, ey = 5, Wy1 = 2666.67, Wy2 = 888.889, Wx = 4266.67:
        // D1 = 1/160 − 4/2666.67 = 0.00475, D2 = 1/160 + 4/888.889 = 0.01075,
        // E = 5/4266.67 = 0.00117188; G = 214/0.00592188 = 36137.2 > H = 214/0.0119219 = 17950.2,
        // so H governs. Fb = 214·160 = 34240, AswMax = 14.7586,
        // A = 14.7586·(40000/17950.2 − 1) = 18.1293.
        {"edge with a capital: H governs", testing::EdgeJobWithCapital(), 40000, 17950.2, 34240,
         14.7586, 18.1293, 0.0046121, 0.0056654},
        // u = 120, ex = −12.07105, ey = 15, Wy1 = Wy2 = 848.526, Wx = 1697.05:
        // D1 = 1/120 + 12.07105/848.526 = 0.0225592, D2 = 1/120 − 12.07105/848.526 = −0.00589257,
        // E = 15/1697.05 = 0.00883886; the corner's G leaves E out: G = 214/0.0225592 = 9486.14
        // < H = 214/(0.00883886 + 0.00589257) = 14526.8, so G governs. Fb = 214·120 = 25680,
        // AswMax = 11.0690, A = 11.0690·(20000/9486.14 − 1) = 12.2682.
        {"corner with a capital: G without E governs", testing::CornerJobWithCapital(), 20000,
         9486.14, 25680, 11.0690, 12.2682, 0.0046121, 0.0051117},
        // The worked asymmetric contour: u = 140, ex = 7.14286, ey = 22.1429,
        // Wy1 = Wy2 = 1706.67, Wx = 1036.36: D1 = 1/140 − 7.14286/1706.67 = 0.00295759,
        // D2 = 1/140 + 7.14286/1706.67 = 0.0113281, E = 22.1429/1036.36 = 0.0213659;
        // G = 214/0.0243235 = 8798.07 > H = 214/0.0326940 = 6545.54, so H governs.
        // Fb = 214·140 = 29960, AswMax = 12.9138, A = 12.9138·(50000/6545.54 − 1) = 85.7320.
        {"asymmetric corner", testing::AsymCornerJob(), 50000, 6545.54, 29960, 12.9138, 85.7320,
         0.0046121, 0.0306186},
    };
}

TEST(CapacityTest, WorkedValues) {
    for (auto worked : CapacityCases()) {
        JobRecord& job = worked.job;
        ContourProps props;
        ASSERT_TRUE(ComputeContour(job, props)) << worked.name;
        job.F = worked.capacityF;
        ComputeCapacity(job, props, job.result);
        EXPECT_TRUE(Near6(job.result.Fult, worked.Fult)) << worked.name;
        EXPECT_TRUE(Near6(job.result.Fb, worked.Fb)) << worked.name;
        EXPECT_TRUE(Near6(job.result.AswMax, worked.AswMax)) << worked.name;
        EXPECT_TRUE(Near6(job.result.AswRec, worked.AswRec)) << worked.name;
        if (!std::isnan(worked.AswMaxIntensity)) {
            // Given to the seventh decimal.
            EXPECT_NEAR(job.result.AswMaxIntensity, worked.AswMaxIntensity, 5e-8) << worked.name;
            EXPECT_NEAR(job.result.AswRecIntensity, worked.AswRecIntensity, 5e-8) << worked.name;
        }
    }
}

TEST(CapacityTest, CornerFultOfTheWorkedContour) {
    JobRecord job = testing::CornerJob();
    ASSERT_TRUE(Calculate(job));
    EXPECT_NEAR(job.result.Fult, 6420, 0.5);
}

TEST(CapacityTest, SymmetricCornerIgnoresEyInTheFirstCandidateOnly) {
    // The corner contour with a capital, where the first candidate governs (worked in
    // CapacityCases): D1 = 0.0225592, D2 = −0.00589257, E = 0.00883886, H = 14526.8.
    JobRecord job = testing::CornerJobWithCapital();
    ContourProps props;
    ComputeCornerContour(job, props);
    ComputeCapacity(job, props, job.result);
    EXPECT_TRUE(Near6(job.result.Fult, 9486.14));  // G = 214/0.0225592
    // Any other position adds E to it: G = 214/(0.0225592 + 0.00883886) = 6815.70, still < H.
    for (ColumnPosition other : {kPositionMiddle, kPositionEdge, kPositionAsymCorner}) {
        job.position = other;
        ComputeCapacity(job, props, job.result);
        EXPECT_TRUE(Near6(job.result.Fult, 6815.70)) << other;
    }
}

TEST(CapacityTest, RecommendationFollowsTheRequiredArea) {
    JobRecord job = testing::MiddleJob();
    ContourProps props;
    ComputeMiddleContour(job, props);
    ComputeCapacity(job, props, job.result);
    const double fult = job.result.Fult;

    job.F = fult;  // fully used: nothing required
    ComputeCapacity(job, props, job.result);
    EXPECT_EQ(job.result.AswRec, 0);

    // Spare capacity, F = 17120 = 34240/2: a negative area, stored as such, not raised to the
    // quarter: A = 51360·(17120/34240 − 1)/0.8/2900 = −22.1379/2 = −11.0690, and its
    // intensity −11.0690/240/20 = −0.00230604.
    job.F = 17120;
    ComputeCapacity(job, props, job.result);
    EXPECT_TRUE(Near6(job.result.AswRec, -11.0690));
    EXPECT_TRUE(Near6(job.result.AswRecIntensity, -0.00230604));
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
        job.result.Fult = 123;
        job.resultsValid = true;  // the flag keeps its value on refusal
        c.change(job);
        EXPECT_FALSE(Calculate(job)) << c.name;
        EXPECT_TRUE(job.resultsValid) << c.name;
        EXPECT_EQ(job.result.Fult, 123) << c.name;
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
    EXPECT_EQ(job.result.Fult, 0);
}

TEST(CalculateTest, ZeroForceWithAMomentComputesNonFiniteResults) {
    JobRecord job = testing::MiddleJob();
    job.F = 0;
    ASSERT_TRUE(Calculate(job));
    EXPECT_TRUE(job.resultsValid);
    EXPECT_TRUE(job.result.Fult == 0 || std::isnan(job.result.Fult));
}

TEST(CalculateTest, TwiceGivesIdenticalResults) {
    JobRecord first = testing::AsymCornerJob();
    Calculate(first);
    JobRecord second = first;
    Calculate(second);
    EXPECT_EQ(first.result.Fult, second.result.Fult);
    EXPECT_EQ(first.result.AswRec, second.result.AswRec);
    EXPECT_EQ(first.result.AswRecIntensity, second.result.AswRecIntensity);
    EXPECT_TRUE(second.resultsValid);
}

}  // namespace
}  // namespace zarkelon
