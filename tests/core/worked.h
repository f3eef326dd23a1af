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

}  // namespace zarkelon::testing
