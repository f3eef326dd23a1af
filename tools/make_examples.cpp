// Writes the example job file with the method's worked cases, one job per column position.
#include <iostream>
#include <string>

#include "core/job_record.h"
#include "jobs/job_file.h"
#include "jobs/job_list.h"

namespace {

using namespace zarkelon;

JobEntry Job(ColumnPosition position, const char* title) {
    JobEntry entry;
    entry.position = position;
    entry.slabKind = kSlabFloor;
    entry.Rbt = kDefaultRbt;
    entry.Rsw = kDefaultRsw;
    entry.h0 = 20;
    entry.title = title;
    return entry;
}

JobList WorkedExamples() {
    JobList list;

    JobEntry middle = Job(kPositionMiddle, "Пример 1: колонна внутри плана плиты");
    middle.a = 40;
    middle.b = 40;
    middle.F = 50000;
    middle.Mz = 1000000;
    list.Append(middle);

    // A lighter load with the moment scaled so that the eccentricity stays 10 cm: the same
    // contour, where the recommendation is raised to a quarter of the largest area.
    JobEntry lighter = middle;
    lighter.title = "Пример 1а: F = 36 т, Mz = 7.2 т*м";
    lighter.F = 36000;
    lighter.Mz = 720000;
    list.Append(lighter);

    JobEntry edge = Job(kPositionEdge, "Пример 2: колонна на ребре плиты");
    edge.a = 40;
    edge.b = 40;
    edge.x0 = 30;
    edge.x1 = 30;
    edge.F = 50000;
    edge.Mz = 1000000;
    edge.My = 500000;
    list.Append(edge);

    JobEntry corner = Job(kPositionCorner, "Пример 3: колонна на углу плиты");
    corner.a = 40;
    corner.x0 = 30;
    corner.x1 = 30;
    corner.F = 20000;
    list.Append(corner);

    JobEntry asym = Job(kPositionAsymCorner, "Пример 4: угол, асимметричный случай");
    asym.a = 40;
    asym.b = 60;
    asym.x0 = 40;
    asym.y0 = 30;
    asym.F = 50000;
    asym.Mz = 1000000;
    asym.My = 500000;
    list.Append(asym);
    return list;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_examples OUT.zrk\n";
        return 2;
    }
    if (auto error = WriteJobFile(argv[1], WorkedExamples())) {
        std::cerr << "make_examples: " << argv[1] << ": " << *error << '\n';
        return 1;
    }
    return 0;
}
