// Jobs of the method's worked examples, shared by the core tests.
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
