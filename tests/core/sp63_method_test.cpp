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
        const char* input;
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        JobInputs job = sound;
        c.change(job);
        const auto checked = CheckBySp63(job, 0.9);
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
