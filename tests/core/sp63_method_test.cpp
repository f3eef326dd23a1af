// The current code's check against cases worked by hand from its formulas, and against the
// published figures of a public calculator of the code.
#include "core/methods/sp63_method.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <variant>
#include <vector>

namespace zarkelon {
namespace {

// Rbt = 10 kgf/cm² with γb1 = 1 gives R = 10, Rsw = 2900, h0 = 20 throughout the worked cases.
JobInputs Job(ColumnPosition position, double a, double b, double x0, double y0, double F,
              double Mz, double My) {
    JobInputs job;
    job.position = position;
    job.slabKind = kSlabFloor;
    job.a = a;
    job.b = b;
    job.h0 = 20;
    job.x0 = job.x1 = x0;
    job.y0 = y0;
    job.F = F;
    job.Mz = Mz;
    job.My = My;
    job.Rbt = 10;
    job.Rsw = 2900;
    return job;
}

::testing::AssertionResult Near(double actual, double expected) {
    if (std::fabs(actual - expected) <= 1e-4 * std::max(1.0, std::fabs(expected)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not " << expected;
}

// A reference into `checked`, which must outlive it.
const Sp63Result& Result(const std::variant<Sp63Result, Sp63Refusal>& checked) {
    static const Sp63Result none;
    if (const auto* result = std::get_if<Sp63Result>(&checked)) return *result;
    ADD_FAILURE() << "refused: " << std::get<Sp63Refusal>(checked).reason;
    return none;
}

struct WorkedCase {
    const char* name;
    JobInputs job;
    // The design's contour at h0/2: its length, modulus along x, the load's shift along x,
    // Fb, and its usage; the moment cap active or not.
    double u, Wx, e0x, Fb, designUsage;
    bool capped;
    double closedUsage;  // edges and corners; NaN for the middle
    Sp63Shape governing;
    double usage;
    Verdict verdict;
    // With bars: k, qsw (kgf/cm), ΣAsw (cm²), the rows and the last row from the faces, and
    // the outer contour's usage; zeros without.
    double k, qsw, AswTotal;
    int rows;
    double lastRow, outerUsage;
};

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// Worked from the formulas, the contours by their sides: a closed contour's sides Lx = b + h0
// and Ly = a + h0; I about an axis is the sum over the sides of L³/12 for a side across it and
// L·d² for the offset of each; W = I over the largest distance. R·h0 = 200 kgf/cm.
std::vector<WorkedCase> WorkedCases() {
    return {
        // 40 × 40: Lx = Ly = 60, u = 240, Ix = 2·60·30² + 2·60³/12 = 144000, W = 4800;
        // Fb = 10·240·20 = 48000, Mb = 10·4800·20 = 960000. F/Fb = 0.625; Mz = 2 t·m gives
        // Mx = 100000, 0.104167 < 0.3125: the moments count whole. 0.625 + 0.104167.
        {"middle, the moments under the cap", Job(kPositionMiddle, 40, 40, 0, 0, 30000, 200000, 0),
         240, 4800, 0, 48000, 0.729167, false, kNone, Sp63Shape::Closed, 0.729167, Verdict::Ok, 1,
         0, 0, 0, 0, 0},
        // Mz = 10 t·m: Mx/Mb = 500000/960000 = 0.520833 > 0.3125, which is taken: 0.9375.
        {"middle, the moments capped at half the force's share",
         Job(kPositionMiddle, 40, 40, 0, 0, 30000, 1000000, 0), 240, 4800, 0, 48000, 0.9375, true,
         kNone, Sp63Shape::Closed, 0.9375, Verdict::Ok, 1, 0, 0, 0, 0, 0},
        // F/Fb = 52800/48000 = 1.1 < 1.25: bars count from a quarter of Fb, k = 1.25,
        // qsw = 0.25·200/0.8 = 62.5, ΣAsw = 62.5·240/2900 = 5.17241. sw = 6 (h0/3 = 6.67 cut),
        // rows from 6.667 until 1.5·h0 = 30: 6.667 + 4·6 = 30.667, five rows. Outside them at
        // 40.667: Lx = 121.333, u = 485.333, Fb = 97066.7, 52800/97066.7 = 0.543956.
        {"middle, bars from a quarter of Fb", Job(kPositionMiddle, 40, 40, 0, 0, 52800, 0, 0), 240,
         4800, 0, 48000, 1.1, false, kNone, Sp63Shape::Closed, 1.1, Verdict::Reinforce, 1.25, 62.5,
         5.17241, 5, 30.6667, 0.543956},
        // F/Fb = 1.5 = k: qsw = 0.5·200/0.8 = 125, ΣAsw = 125·240/2900 = 10.3448; outside,
        // 72000/97066.7 = 0.741758.
        {"middle, the bars the usage asks for", Job(kPositionMiddle, 40, 40, 0, 0, 72000, 0, 0),
         240, 4800, 0, 48000, 1.5, false, kNone, Sp63Shape::Closed, 1.5, Verdict::Reinforce, 1.5,
         125, 10.3448, 5, 30.6667, 0.741758},
        // 100000/48000 = 2.08333 > 2: beyond twice the concrete's capacity, no bars help.
        {"middle, beyond twice Fb", Job(kPositionMiddle, 40, 40, 0, 0, 100000, 0, 0), 240, 4800, 0,
         48000, 2.08333, false, kNone, Sp63Shape::Closed, 2.08333, Verdict::Fail, 1, 0, 0, 0, 0, 0},
        // 100 × 100: u = 480, Fb = 96000, 180000/96000 = 1.875, qsw = 0.875·200/0.8 = 218.75,
        // ΣAsw = 218.75·480/2900 = 36.2069. Five rows leave 180000/(10·4·(100 + 81.333)·20) =
        // 1.24 outside; each row more moves the contour 6 out: with eight rows (48.667) u = 869.3
        // and 1.035, with nine (54.667) u = 917.3, Fb = 183467, 0.981095.
        {"middle, the contour outside the rows adds rows",
         Job(kPositionMiddle, 100, 100, 0, 0, 180000, 0, 0), 480, 19200, 0, 96000, 1.875, false,
         kNone, Sp63Shape::Closed, 1.875, Verdict::Reinforce, 1.875, 218.75, 36.2069, 9, 54.6667,
         0.981095},
        // 400 × 400: u = 1680, Fb = 336000, F = 1.95·Fb: outside the rows the contour must be
        // 1.95·1680 = 3276 long, 209.5 from the faces, beyond the 6·h0 = 120 the rows may reach:
        // 19 rows, the last at 6.667 + 18·6 = 114.667, and no hold.
        {"middle, fails with bars: the contour outside the rows never holds",
         Job(kPositionMiddle, 400, 400, 0, 0, 655200, 0, 0), 1680, 235200, 0, 336000, 1.95, false,
         kNone, Sp63Shape::Closed, 1.95, Verdict::Fail, 1.95, 237.5, 137.586, 19, 114.667, kNone},
        // Face on the edge (x0 = b/2 = 20): three sides, Lx = 20 + 20 + 10 = 50, Ly = 60,
        // u = 160; centre of gravity from the edge (60·50 + 2·50·25)/160 = 34.375, so
        // e0x = 14.375; Ix = 60·15.625² + 2·(50³/12 + 50·9.375²) = 44270.8, W = 44270.8/34.375 =
        // 1287.88; Fb = 32000, Mbx = 257576; Mx = 0 + 30000·14.375 = 431250: capped at 0.46875,
        // 0.9375 + 0.46875 = 1.40625. The closed contour: 30000/48000 = 0.625. k = 1.40625,
        // qsw = 0.40625·200/0.8 = 101.5625, ΣAsw = 101.5625·160/2900 = 5.60345. Outside the
        // rows at 40.667: u = 282.667, Fb = 56533, 0.530660 + its capped 0.265330 = 0.795991.
        {"edge, its face on the edge: the open contour governs",
         Job(kPositionEdge, 40, 40, 20, 0, 30000, 0, 0), 160, 1287.88, 14.375, 32000, 1.40625, true,
         0.625, Sp63Shape::Open, 1.40625, Verdict::Reinforce, 1.40625, 101.5625, 5.60345, 5,
         30.6667, 0.795991},
        // x0 = 200: the open contour is long (u = 60 + 2·230 = 520, Fb = 104000) and its usage,
        // the moments capped, 0.384615 + 0.192308 = 0.576923; the closed one of the section
        // governs: 40000/48000 = 0.833333, the moments
        // (200000 + 50000)/960000 = 0.260417: 1.09375. k = 1.25, ΣAsw = 62.5·240/2900.
        {"edge far from the edge: the closed contour governs",
         Job(kPositionEdge, 40, 40, 200, 0, 40000, 400000, 100000), 520, 21281.6, -71.7308, 104000,
         0.576923, true, 1.09375, Sp63Shape::Closed, 1.09375, Verdict::Reinforce, 1.25, 62.5,
         5.17241, 5, 30.6667, 0.475773},
        // Square corner 40 × 40, faces on both edges (x0 = 20): two sides of 50, u = 100; the
        // centre of gravity (50·50 + 50·25)/100 = 37.5 from each edge, e0 = 17.5 both ways;
        // I = 50·12.5² + 50³/12 + 50·12.5² = 26041.7, W = 26041.7/37.5 = 694.444; Fb = 20000,
        // Mb = 138889. F/Fb = 1, moments (50000 + 350000)/138889 + (25000 + 350000)/138889 = 5.58
        // capped at 0.5: 1.5. Outside at 40.667: sides of 80.667, e0 = 40.5, Fb = 32266.7,
        // 0.619835 + 0.309917 = 0.929752.
        {"square corner", Job(kPositionCorner, 40, 0, 20, 0, 20000, 100000, 50000), 100, 694.444,
         17.5, 20000, 1.5, true, 0.494792, Sp63Shape::Open, 1.5, Verdict::Reinforce, 1.5, 125,
         4.31034, 5, 30.6667, 0.929752},
        // Asymmetric corner 40 × 60, x0 = 30, y0 = 20 (faces on both edges): Lx = 70, Ly = 50,
        // u = 120; the centre of gravity (50·70 + 70·35)/120 = 49.583 from the first edge,
        // e0x = 19.583; Ix = 50·20.417² + 70³/12 + 70·14.583² = 64312.5, W = 64312.5/49.583 =
        // 1297.06; Fb = 24000, F/Fb = 0.416667, moments capped: 0.625.
        {"asymmetric corner", Job(kPositionAsymCorner, 40, 60, 30, 20, 10000, 100000, 50000), 120,
         1297.06, 19.5833, 24000, 0.625, true, 0.235459, Sp63Shape::Open, 0.625, Verdict::Ok, 1, 0,
         0, 0, 0, 0},
    };
}

TEST(Sp63MethodTest, CasesWorkedByHand) {
    for (const WorkedCase& c : WorkedCases()) {
        SCOPED_TRACE(c.name);
        const auto checked = CheckBySp63(c.job, 1.0);
        const Sp63Result& r = Result(checked);
        EXPECT_EQ(r.method, CheckMethod::Sp63);
        EXPECT_TRUE(Near(r.R, 10));
        EXPECT_TRUE(Near(r.design.u, c.u));
        EXPECT_TRUE(Near(r.design.Wx, c.Wx));
        EXPECT_TRUE(Near(r.design.e0x, c.e0x));
        EXPECT_TRUE(Near(r.design.Fb, c.Fb));
        EXPECT_TRUE(Near(r.design.usage, c.designUsage));
        EXPECT_EQ(r.design.MomentCapped(), c.capped);
        EXPECT_EQ(r.closed.has_value(), !std::isnan(c.closedUsage));
        if (r.closed) {
            EXPECT_TRUE(Near(r.closed->usage, c.closedUsage));
        }
        EXPECT_EQ(r.governing, c.governing);
        EXPECT_TRUE(Near(r.usage, c.usage));
        EXPECT_EQ(r.verdict, c.verdict);
        EXPECT_TRUE(Near(r.Outcome().usagePercent, c.usage * 100));
        EXPECT_EQ(r.reinforced, c.qsw > 0);
        if (!r.reinforced) continue;
        EXPECT_TRUE(Near(r.k, c.k));
        EXPECT_TRUE(Near(r.qsw, c.qsw));
        EXPECT_TRUE(Near(r.AswTotal, c.AswTotal));
        EXPECT_TRUE(Near(r.AswPerLength, c.qsw / 2900));
        EXPECT_EQ(r.sw, 6);
        EXPECT_TRUE(Near(r.firstRow, 20.0 / 3));
        EXPECT_EQ(r.rows, c.rows);
        EXPECT_TRUE(Near(r.lastRow, c.lastRow));
        ASSERT_TRUE(r.outer.has_value());
        EXPECT_EQ(r.outer->shape, c.governing);
        EXPECT_TRUE(Near(r.outer->distance, r.lastRow + 10));
        EXPECT_EQ(r.outerHolds, !std::isnan(c.outerUsage));
        if (r.outerHolds) {
            EXPECT_TRUE(Near(r.outer->usage, c.outerUsage));
        }
    }
}

// Beyond the rows every shape of the position must hold, each about its own centre of gravity:
// near the column the closed contour of an edge or corner column may govern, further out the
// open one, which grows by two sides (one at a corner) where the closed one grows by four.
TEST(Sp63MethodTest, BeyondTheRowsEveryShapeOfThePositionHolds) {
    const auto WithRbt = [](JobInputs job, double Rbt) {
        job.Rbt = Rbt;
        return job;
    };
    const struct {
        const char* name;
        JobInputs job;
        double gammaB1;
        double closedUsage;     // at h0/2, where the closed contour governs
        int rows;               // until the open contour beyond them holds too
        double openOuter;       // 0.5·h0 beyond the last row, the usage shown
        double closedOuter;     // the same distance, the other shape
        double openAtFiveRows;  // where the closed contour alone would have stopped the rows
        Verdict verdict;
    } cases[] = {
        // a = b = 40, h0 = 20, x0 = 70, F = 60 t, Mz = 10 t·m, Rbt 10.7, γb1 0.9: R = 9.63. At
        // h0/2 the closed contour (u = 240, Fb = 46224, Mx = 500000 capped) is at 1.838872 and
        // the open one (Lx = 100, u = 260) at 1.797268. Five rows end at 30.667 and the closed
        // contour at 40.667 holds (0.774137), but the open one, Lx = 130.667, Ly = 121.333,
        // u = 382.667, its centre of gravity 85.78 from the edge, e0x = 15.78, is at 1.221140.
        // Each row more adds 6 to both of its sides; at nine rows, 64.667 beyond the faces,
        // Lx = 154.667, Ly = 169.333, u = 478.667, Fb = 92180: 0.976232.
        {"edge", WithRbt(Job(kPositionEdge, 40, 40, 70, 0, 60000, 1000000, 0), 10.7), 0.9, 1.838872,
         9, 0.976232, 0.527834, 1.221140, Verdict::Reinforce},
        // Square corner a = 40, x0 = 160, F = 70 t, R = 10: closed 70000/48000 = 1.458333,
        // open (Lx = Ly = 190, u = 380, e0 = 17.5 both ways, the moments capped) 1.381579.
        // Beyond five rows the open contour (L = 220.667, u = 441.333) is at 1.077687; twelve
        // rows, the last at 72.667, give L = 262.667, u = 525.333, e0 = 37, capped: 0.999365.
        {"square corner", Job(kPositionCorner, 40, 0, 160, 0, 70000, 0, 0), 1.0, 1.458333, 12,
         0.999365, 0.426136, 1.077687, Verdict::Reinforce},
        // Asymmetric corner 40 × 40, x0 = 120, y0 = 190, F = 70 t: closed 1.458333; beyond
        // five rows the open contour is at 1.217, and thirteen rows bring it to 0.995575.
        {"asymmetric corner", Job(kPositionAsymCorner, 40, 40, 120, 190, 70000, 0, 0), 1.0,
         1.458333, 13, 0.995575, 0.402607, 1.216854, Verdict::Reinforce},
        // Square corner x0 = 150, F = 95 t: closed 1.979167 holds beyond five rows, but the open
        // contour never does up to 6·h0: nineteen rows, the last at 114.667, leave 1.208993.
        {"square corner, the open contour fails beyond every row",
         Job(kPositionCorner, 40, 0, 150, 0, 95000, 0, 0), 1.0, 1.979167, 19, 1.208993, 0.410426,
         1.691, Verdict::Fail},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto checked = CheckBySp63(c.job, c.gammaB1);
        const Sp63Result& r = Result(checked);
        EXPECT_EQ(r.governing, Sp63Shape::Closed);
        EXPECT_TRUE(Near(r.usage, c.closedUsage));
        ASSERT_TRUE(r.reinforced);
        EXPECT_EQ(r.rows, c.rows);
        ASSERT_TRUE(r.outer && r.outerOther);
        EXPECT_EQ(r.outer->shape, Sp63Shape::Open);
        EXPECT_EQ(r.outerOther->shape, Sp63Shape::Closed);
        EXPECT_TRUE(Near(r.outer->distance, r.lastRow + 10));
        EXPECT_TRUE(Near(r.outerOther->distance, r.lastRow + 10));
        EXPECT_TRUE(Near(r.outer->usage, c.openOuter));
        EXPECT_TRUE(Near(r.outerOther->usage, c.closedOuter));
        EXPECT_EQ(r.outerHolds, c.verdict == Verdict::Reinforce);
        EXPECT_EQ(r.verdict, c.verdict);
        const double fifth = r.firstRow + 4 * r.sw + 10;
        EXPECT_NEAR(Sp63ContourAt(c.job, Sp63Shape::Open, fifth, r.R).usage, c.openAtFiveRows,
                    1e-3);
        EXPECT_LE(Sp63ContourAt(c.job, Sp63Shape::Closed, fifth, r.R).usage, 1);
    }
}

// With a capital F acts at x1 from the edge: the open contour's eccentricity is its centre of
// gravity less x1, the closed one's |x0 − x1|.
TEST(Sp63MethodTest, ACapitalMovesTheForceOfEdgeAndCornerColumns) {
    // Edge 40 × 40, x0 = 30, h0 = 20, F = 30 t, R = 10. Open: Lx = 60, Ly = 60, u = 180, the
    // centre of gravity (60·60 + 2·60·30)/180 = 40 from the edge, Ix = 60·20² + 2·(60³/12 +
    // 60·10²) = 72000, Wx = 1800, Fb = 36000, Mbx = 360000; F/Fb = 0.833333. With x1 = 37:
    // e0x = 3, Mx = 90000, 0.25 under the cap, 1.083333; the closed contour's e0x = 7,
    // 210000/960000 = 0.21875 and 0.625: 0.84375. Without the capital x1 = 30: e0x = 10, the
    // moments capped at 0.416667: 1.25; the closed contour centred, 0.625.
    const struct {
        const char* name;
        JobInputs job;
        double x1;  // with a capital where it is not x0
        double open, closed;
    } cases[] = {
        {"edge, x1 = 37", Job(kPositionEdge, 40, 40, 30, 0, 30000, 0, 0), 37, 1.083333, 0.84375},
        {"edge without a capital", Job(kPositionEdge, 40, 40, 30, 0, 30000, 0, 0), 30, 1.25, 0.625},
        // Square corner a = 40, x0 = 30: the open contour's sides of 60, its centre of gravity
        // 45 from each edge; closed, x1 = 25 puts F 5 off the centre both ways: Mx = My = 100000,
        // 2·100000/960000 = 0.208333, just the cap: 0.625; centred 20000/48000 = 0.416667.
        {"square corner, x1 = 25", Job(kPositionCorner, 40, 0, 30, 0, 20000, 0, 0), 25, 1.25,
         0.625},
        {"square corner without a capital", Job(kPositionCorner, 40, 0, 30, 0, 20000, 0, 0), 30,
         1.25, 0.416667},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        c.job.x1 = c.x1;
        c.job.hasCapital = c.x1 != c.job.x0;
        const auto checked = CheckBySp63(c.job, 1.0);
        const Sp63Result& r = Result(checked);
        EXPECT_TRUE(Near(r.design.usage, c.open));
        ASSERT_TRUE(r.closed);
        EXPECT_TRUE(Near(r.closed->usage, c.closed));
    }
}

// The bars count with Rsw of at most 300 MPa: a stronger steel asks for as much as 300 MPa does.
TEST(Sp63MethodTest, BarsCountWithRswOfAtMost300MPa) {
    // 40 × 40 in the middle, F/Fb = 1.1: qsw = 62.5 kgf/cm, u = 240.
    JobInputs job = Job(kPositionMiddle, 40, 40, 0, 0, 52800, 0, 0);
    const double most = 300 / 0.0980665;  // 3059.15 kgf/cm²
    const struct {
        double Rsw;
        double counted;
        bool capped;
    } cases[] = {{2900, 2900, false}, {most, most, false}, {4436, most, true}, {1e6, most, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Rsw);
        job.Rsw = c.Rsw;
        const auto checked = CheckBySp63(job, 1.0);
        const Sp63Result& r = Result(checked);
        EXPECT_TRUE(Near(r.Rsw, c.counted));
        EXPECT_EQ(r.RswCapped, c.capped);
        EXPECT_TRUE(Near(r.AswTotal, 62.5 * 240 / c.counted));
        EXPECT_TRUE(Near(r.AswPerLength, 62.5 / c.counted));
    }
    EXPECT_NEAR(kSp63MostRsw, most, 1e-9);
}

// The bounds fall where the code puts them: a usage of exactly 1 holds without bars, bars that
// bring the capacity to exactly twice the concrete's still count, an outer contour at exactly 1
// holds; past a slab of 90 cm the rows stand 30 cm apart.
TEST(Sp63MethodTest, ResultsOnTheBoundsAndADeepSlab) {
    // 40 × 40, h0 = 20, R = 10: Fb = 48000 exactly.
    const auto ok = CheckBySp63(Job(kPositionMiddle, 40, 40, 0, 0, 48000, 0, 0), 1.0);
    EXPECT_EQ(Result(ok).usage, 1);
    EXPECT_EQ(Result(ok).verdict, Verdict::Ok);
    EXPECT_FALSE(Result(ok).reinforced);
    // F = 2·Fb: k = 2, qsw = 200/0.8 = 250, so that Fsw = 0.8·250·240 = 48000 = Fb; beyond five
    // rows u = 485.333, 96000/97066.7 = 0.989011.
    const auto twice = CheckBySp63(Job(kPositionMiddle, 40, 40, 0, 0, 96000, 0, 0), 1.0);
    EXPECT_EQ(Result(twice).usage, 2);
    EXPECT_TRUE(Result(twice).reinforced);
    EXPECT_EQ(Result(twice).k, 2);
    EXPECT_EQ(Result(twice).qsw, 250);
    EXPECT_EQ(Result(twice).verdict, Verdict::Reinforce);
    EXPECT_EQ(Result(CheckBySp63(Job(kPositionMiddle, 40, 40, 0, 0, 96001, 0, 0), 1.0)).verdict,
              Verdict::Fail);
    // 400 × 400, h0 = 30: rows at 10, 20, …, five reach 45; 0.5·h0 beyond the fifth, at 65,
    // u = 4·530 = 2120 and Fb = 10·2120·30 = 636000: F = 636000 is exactly 1 there.
    JobInputs wide = Job(kPositionMiddle, 400, 400, 0, 0, 636000, 0, 0);
    wide.h0 = 30;
    const auto atOne = CheckBySp63(wide, 1.0);
    EXPECT_EQ(Result(atOne).rows, 5);
    EXPECT_EQ(Result(atOne).outer->usage, 1);
    EXPECT_TRUE(Result(atOne).outerHolds);
    wide.F = 636001;
    EXPECT_EQ(Result(CheckBySp63(wide, 1.0)).rows, 6);
    // h0 = 120: sw = min(40, 30) = 30, the first row at 40, six rows reach 1.5·h0 = 180 (the
    // sixth at 190); F = 1.5·Fb of u = 880: k = 1.5, beyond them u = 2400, 0.55.
    JobInputs deep = Job(kPositionMiddle, 100, 100, 0, 0, 1584000, 0, 0);
    deep.h0 = 120;
    const auto thick = CheckBySp63(deep, 1.0);
    EXPECT_EQ(Result(thick).sw, 30);
    EXPECT_TRUE(Near(Result(thick).firstRow, 40));
    EXPECT_EQ(Result(thick).rows, 6);
    EXPECT_TRUE(Near(Result(thick).lastRow, 190));
    EXPECT_TRUE(Near(Result(thick).outer->usage, 0.55));
}

// The bars found make both contours hold, and no smaller qsw would: with bars every capacity is
// multiplied by k = 1 + 0.8·qsw/(R·h0), up to twice, once Fsw reaches a quarter of Fb.
TEST(Sp63MethodTest, TheBarsFoundAreTheLeastThatHoldEveryContour) {
    const auto usageWith = [](const Sp63Contour& c, double qsw, const JobInputs& job) {
        const double fsw = 0.8 * qsw * c.u;
        const double force = std::min(c.Fb + (fsw >= 0.25 * c.Fb ? fsw : 0), 2 * c.Fb);
        const double mx = std::min(c.Mbx + 0.8 * qsw * c.Wx, 2 * c.Mbx);
        const double my = std::min(c.Mby + 0.8 * qsw * c.Wy, 2 * c.Mby);
        const double f = job.F / force;
        return f + std::min(c.Mx / mx + c.My / my, 0.5 * f);
    };
    for (const WorkedCase& c : WorkedCases()) {
        SCOPED_TRACE(c.name);
        const auto checked = CheckBySp63(c.job, 1.0);
        const Sp63Result& r = Result(checked);
        if (!r.reinforced) continue;
        std::vector<Sp63Contour> contours = {r.design};
        if (r.closed) contours.push_back(*r.closed);
        for (const Sp63Contour& contour : contours) {
            EXPECT_LE(usageWith(contour, r.qsw, c.job), 1 + 1e-12);
        }
        // A hundredth less: either a contour no longer holds, or the bars stop counting.
        bool fails = false;
        for (const Sp63Contour& contour : contours)
            fails |= usageWith(contour, r.qsw * 0.99, c.job) > 1;
        EXPECT_TRUE(fails);
    }
}

// A public calculator of the code, γb1 = 0.9 and B20 (Rbt = 0.9 MPa), b = 40 cm along Mz's
// axis, a = 20 cm, h0 = 17 cm, F = 50 t, Mz = 10 t·m, My = 4 t·m (the calculator takes the
// punching moments, half of them): 2.841 in the middle, 3.986 at the edge with its face on it,
// 6.94 at the asymmetric corner with both faces on the edges (its intermediate values rounded).
TEST(Sp63MethodTest, ThePublishedFiguresOfACalculatorOfTheCode) {
    JobInputs job;
    job.slabKind = kSlabFloor;
    job.a = 20;
    job.b = 40;
    job.h0 = 17;
    job.F = 50000;
    job.Mz = 1000000;
    job.My = 400000;
    job.Rbt = 0.9 / 0.0980665;  // MPa in kgf/cm²
    job.Rsw = 2900;
    const struct {
        ColumnPosition position;
        double x0, y0, published, tolerance;
    } cases[] = {
        {kPositionMiddle, 0, 0, 2.841, 5e-4},
        {kPositionEdge, 20, 0, 3.986, 5e-4},
        {kPositionAsymCorner, 20, 10, 6.94, 5e-3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        job.position = c.position;
        job.x0 = job.x1 = c.x0;
        job.y0 = c.y0;
        const auto checked = CheckBySp63(job, 0.9);
        const Sp63Result& r = Result(checked);
        EXPECT_NEAR(r.usage, c.published, c.tolerance);
        EXPECT_EQ(r.verdict, Verdict::Fail);  // far beyond twice the concrete's capacity
    }
}

TEST(Sp63MethodTest, InputsThatMakeNoSenseAreNamedAndGiveNoResult) {
    const JobInputs sound = Job(kPositionEdge, 40, 40, 20, 0, 30000, 0, 0);
    const struct {
        const char* name;
        void (*change)(JobInputs&);
        const char* input;  // null: a geometry a slab can have, checked
    } cases[] = {
        {"no position", [](JobInputs& j) { j.position = 0; }, ""},
        {"h0 = 0", [](JobInputs& j) { j.h0 = 0; }, "h0"},
        {"negative h0", [](JobInputs& j) { j.h0 = -5; }, "h0"},
        {"negative a", [](JobInputs& j) { j.a = -40; }, "a"},
        {"negative b", [](JobInputs& j) { j.b = -40; }, "b"},
        {"negative F", [](JobInputs& j) { j.F = -30000; }, "F"},
        {"no load", [](JobInputs& j) { j.F = 0; }, "F"},
        {"no Rbt", [](JobInputs& j) { j.Rbt = 0; }, "Rbt"},
        {"negative Rsw", [](JobInputs& j) { j.Rsw = -2900; }, "Rsw"},
        {"NaN Mz", [](JobInputs& j) { j.Mz = std::nan(""); }, "Mz"},
        {"the face beyond the edge", [](JobInputs& j) { j.x0 = 15; }, "x0"},
        {"the face on the edge itself is a slab", [](JobInputs& j) { j.x0 = 20; }, nullptr},
        {"F beyond the edge", [](JobInputs& j) { j.hasCapital = 1, j.x1 = -1; }, "x1"},
        {"a negative x1 without a capital is x0's", [](JobInputs& j) { j.x1 = -1; }, nullptr},
        {"the square corner's face", [](JobInputs& j) { j.position = 3, j.x0 = 19.5; }, "x0"},
        {"the asymmetric corner's x0", [](JobInputs& j) { j.position = 4, j.x0 = 19.5, j.y0 = 20; },
         "x0"},
        {"the asymmetric corner's y0", [](JobInputs& j) { j.position = 4, j.y0 = 19.5; }, "y0"},
        // Beyond a hundred metres a contour's moments of inertia overflow: x0 = 1e300 made the
        // open contour's usage NaN, which then governed.
        {"x0 of 1e300 cm", [](JobInputs& j) { j.x0 = j.x1 = 1e300; }, "x0"},
        {"a side of 100.01 m", [](JobInputs& j) { j.a = 10001; }, "a"},
        {"x1 of -1e300 cm without a capital", [](JobInputs& j) { j.x1 = -1e300; }, "x1"},
        {"the asymmetric corner's y0 of 1e300", [](JobInputs& j) { j.position = 4, j.y0 = 1e300; },
         "y0"},
        {"the middle column reads no distance", [](JobInputs& j) { j.position = 1, j.x0 = 1e300; },
         nullptr},
        {"a force whose moment overflows", [](JobInputs& j) { j.F = 1e308; }, "F"},
        {"a resistance whose capacity overflows", [](JobInputs& j) { j.Rbt = 1e306; }, "Rbt"},
        {"a moment half of which is still no number", [](JobInputs& j) { j.Mz = -1.7e308; },
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        JobInputs job = sound;
        c.change(job);
        const auto checked = CheckBySp63(job, 0.9);
        if (!c.input) {
            EXPECT_TRUE(std::holds_alternative<Sp63Result>(checked));
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<Sp63Refusal>(checked));
        const Sp63Refusal& refusal = std::get<Sp63Refusal>(checked);
        EXPECT_EQ(refusal.input, c.input);
        EXPECT_FALSE(refusal.reason.empty());
        EXPECT_EQ(refusal.reason.back(), '.');
    }
    // A depth beyond any slab: its rows, every sw of at most 30 cm up to 6·h0, would be
    // counted one by one into the billions (at h0 = 1e12 cm beyond an int, for ever). Refused
    // at more than 100 m, with the force that asks for bars as at h0 = 20 cm.
    for (const double h0 : {10000.5, 1e12}) {
        SCOPED_TRACE(h0);
        JobInputs deep = Job(kPositionMiddle, 40, 40, 0, 0, 0, 0, 0);
        deep.h0 = h0;
        deep.F = 1.5 * 10 * 4 * (40 + h0) * h0;
        const auto checked = CheckBySp63(deep, 1.0);
        ASSERT_TRUE(std::holds_alternative<Sp63Refusal>(checked));
        EXPECT_EQ(std::get<Sp63Refusal>(checked).input, "h0");
    }
    JobInputs deepest = Job(kPositionMiddle, 40, 40, 0, 0, 0, 0, 0);
    deepest.h0 = 10000;
    deepest.F = 1.5 * 10 * 4 * (40 + deepest.h0) * deepest.h0;
    EXPECT_EQ(Result(CheckBySp63(deepest, 1.0)).verdict, Verdict::Reinforce);
    // F = 0 with a moment is a load: the force's share is nil, and so the moments' cap.
    JobInputs moment = sound;
    moment.F = 0;
    moment.Mz = 100000;
    EXPECT_EQ(Result(CheckBySp63(moment, 0.9)).usage, 0);
    // The square corner has no b of its own.
    JobInputs corner = Job(kPositionCorner, 40, 0, 20, 0, 20000, 0, 0);
    EXPECT_TRUE(std::holds_alternative<Sp63Result>(CheckBySp63(corner, 1.0)));
}

}  // namespace
}  // namespace zarkelon
