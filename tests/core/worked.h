// Jobs of the method's worked examples, and jobs worked by hand from the method where the
// examples leave a term at zero or symmetric; shared by the core tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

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

// A middle column with a ≠ b and both moments, Mz negative: ex < 0 puts the larger stress on
// the side of Wy1, so the first candidate governs with ey ≠ 0.
inline JobRecord MiddleJobWithBothMoments() {
    JobRecord job = BaseJob(kPositionMiddle);
    job.a = 30;
    job.b = 50;
    job.F = 40000;
    job.Mz = -800000;
    job.My = 1200000;
    return job;
}

// An edge column with a capital: F acts x1 = 24 cm from the slab edge, not at the column's
// centre line (x0 = 15 cm), and ex ≠ 0 so that the two moduli of the edge contour both count.
inline JobRecord EdgeJobWithCapital() {
    JobRecord job = BaseJob(kPositionEdge);
    job.hasCapital = 1;
    job.a = 60;
    job.b = 30;
    job.x0 = 15;
    job.x1 = 24;
    job.F = 40000;
    job.Mz = 160000;
    job.My = 400000;
    return job;
}

// A corner column with a capital (x1 = 50 cm against x0 = 30 cm) and both moments, chosen with
// s2·F = 56568.4 so that del_ex = 5 cm and ey = 15 cm come out whole.
inline JobRecord CornerJobWithCapital() {
    JobRecord job = BaseJob(kPositionCorner);
    job.hasCapital = 1;
    job.a = 40;
    job.x0 = 30;
    job.x1 = 50;
    job.F = 20000;
    job.Mz = 565684;
    job.My = 282842;
    return job;
}

// The verdict under the worked middle page: F = 146 % of Fult, 73 % with the most
// reinforcement, so the recommended area and its intensity are what the page asks for.
inline constexpr const char* kWorkedMiddleVerdict =
    "Прочность обеспечена при поперечной арматуре не менее 10.2 см2 (интенсивность 21.2 см2/м2).";

// The worked result page of the middle column: floor slab, no title, results valid.
inline const std::vector<std::string>& WorkedMiddlePage() {
    static const std::vector<std::string> lines = {
        "Расчетные сопротивления:  бетон  Rbt = 10.7 кг/см2,  арматура  Rsw = 2900 кг/см2.",
        "Геометрия:  колонна внутри плана плиты без капители (базы);  a = 40 см,  b = 40 см,  "
        "h0 = 20 см.",
        "Нагрузки:  F = 50 т,  Mz = 10 т*м,  My = 0 т*м.  - Приложены к колонне со стороны "
        "перекрытия.",
        "Допускаемая продавливающая сила (при фиксированном эксцентриситете)  Fult = 34.2 т.",
        "Несущая способность плиты на контуре продавливания использована: без поперечной "
        "арматуры - на  146.0 %;",
        "с поперечной арматурой максимальной площади - на  73.0 %.",
        "Максимальная площадь поперечной арматуры в зоне продавливания  22.1 см2;",
        "- соответствующая интенсивность арматуры  46.1 см2/м2.",
        "Рекомендуемая площадь поперечной арматуры (для 100% использования несущей "
        "способности) составляет  10.2 см2",
        "- соответствующая интенсивность арматуры составляет  21.2 см2/м2.",
    };
    return lines;
}

// A job worked by hand from the method through to what every output shows: the page's result
// figures with one decimal ("" where the page shows none), and the verdict.
struct WorkedCase {
    const char* name;
    JobRecord job;
    bool results;  // the page shows result lines
    const char* Fult;
    const char* usage;
    const char* usageMax;
    const char* AswMax;
    const char* AswMaxIntensity;
    const char* AswRec;  // "" where the page gives no recommendation
    const char* AswRecIntensity;
    const char* verdict;  // the CSV's word: "ok", "reinforce", "fail", "" for none
};

inline JobRecord With(JobRecord job, void (*change)(JobRecord&)) {
    change(job);
    return job;
}

// Each position, with and without a capital, each verdict, a hidden recommendation, and
// inputs that give no results. K = Rbt·h0 = 214 throughout; the contours and Fult are those
// worked in the contour and capacity tests. With the default materials every AswMax intensity
// is Rbt/(0.8·Rsw) = 10.7/2320 = 46.1 cm²/m².
inline const std::vector<WorkedCase>& WorkedCases() {
    static const std::vector<WorkedCase> cases = {
        // Fult = 34240, F/Fult = 1.46028; A = 22.1379·0.46028 = 10.1897, /240/20 = 21.2 cm²/m².
        {"middle: reinforce", MiddleJob(), true, "34.2", "146.0", "73.0", "22.1", "46.1", "10.2",
         "21.2", "reinforce"},
        // Mz scaled with F keeps ex = 10 and Fult = 34240: F/Fult = 1.05140, A = 1.13793 is
        // below AswMax/4 = 5.53448, which is recommended instead; /240/20 = 11.5 cm²/m².
        {"middle, lighter: the quarter of AswMax",
         With(MiddleJob(),
              [](JobRecord& j) {
                  j.F = 36000;
                  j.Mz = 720000;
              }),
         true, "34.2", "105.1", "52.6", "22.1", "46.1", "5.5", "11.5", "reinforce"},
        // No moment: ex = 0, Fult = Fb = 51360; F/Fult = 0.194704; A < 0 is not recommended.
        {"middle, spare capacity: ok",
         With(MiddleJob(),
              [](JobRecord& j) {
                  j.F = 10000;
                  j.Mz = 0;
              }),
         true, "51.4", "19.5", "9.7", "22.1", "46.1", "", "", "ok"},
        // u = 180, Fult = 31722.35, F/Fult = 1.57618; A = 9.56650, /180/20 = 26.6 cm²/m².
        {"edge: reinforce", EdgeJob(), true, "31.7", "157.6", "78.8", "16.6", "46.1", "9.6", "26.6",
         "reinforce"},
        // u = 160, Fult = 17950.2 (H), F/Fult = 2.22839 > 2: beyond the most reinforcement, and
        // 2·Fult < F hides the recommendation.
        {"edge with a capital: fail, no recommendation", EdgeJobWithCapital(), true, "18.0",
         "222.8", "111.4", "14.8", "46.1", "", "", "fail"},
        // L = 60, u = 120, e0 = 15·s1 = 21.2132, Wy1 = 18000/21.2133 = 848.523:
        // D2 = 1/120 + 21.2132/848.523 = 0.0333333, H = 214/0.0333333 = 6420.0 < G = 12840;
        // F/Fult = 3.11526.
        {"corner: fail", CornerJob(), true, "6.4", "311.5", "155.8", "11.1", "46.1", "", "",
         "fail"},
        // Fult = 9486.14 (G without E), F/Fult = 2.10834.
        {"corner with a capital: fail", CornerJobWithCapital(), true, "9.5", "210.8", "105.4",
         "11.1", "46.1", "", "", "fail"},
        // u = 140, Fult = 6545.54, F/Fult = 7.63878.
        {"asymmetric corner: fail", AsymCornerJob(), true, "6.5", "763.9", "381.9", "12.9", "46.1",
         "", "", "fail"},
        {"no column section: no results", With(MiddleJob(), [](JobRecord& j) { j.a = 0; }), false,
         "", "", "", "", "", "", "", ""},
        {"no position: no results",
         With(MiddleJob(), [](JobRecord& j) { j.position = kPositionNone; }), false, "", "", "", "",
         "", "", "", ""},
    };
    return cases;
}

// The worked case of that name.
inline const WorkedCase& Worked(const std::string& name) {
    for (const WorkedCase& c : WorkedCases())
        if (name == c.name) return c;
    ADD_FAILURE() << "no worked case " << name;
    return WorkedCases().front();
}

}  // namespace zarkelon::testing
