// The generated jobs the report benchmarks run on: every position, both slab kinds, capitals.
#pragma once

#include <string>

#include "jobs/job_list.h"

namespace zarkelon::bench {

// The i-th job (from 0) of a mix of the four positions, both slab kinds, capitals, titles and
// a few incomplete jobs (every 97th has b = 0).
inline JobEntry GeneratedEntry(int i) {
    JobEntry e;
    e.position = 1 + i % 4;
    e.slabKind = (i / 4) % 2 ? 1 : 0;
    e.hasCapital = (i / 8) % 2;
    e.Rbt = 7.5 + (i % 7);
    e.Rsw = 2150 + 50 * (i % 15);
    e.a = 30 + i % 41;
    e.b = (i % 97 == 0) ? 0 : 30 + (i * 7) % 51;
    e.h0 = 15 + i % 26;
    e.x0 = 20 + i % 31;
    e.x1 = e.hasCapital ? e.x0 - 5 : e.x0;
    e.y0 = 25 + i % 29;
    e.F = 10000 + 137.0 * (i % 1000);
    e.Mz = 1000.0 * (i % 2000);
    e.My = 700.0 * (i % 1500);
    e.title = "Колонна " + std::to_string(i + 1);
    return e;
}

}  // namespace zarkelon::bench
