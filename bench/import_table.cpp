// Imports a table as the window's "Импорт из CSV..." does (ImportJobTable, then the list's
// AppendAll) and prints how many jobs came in or why none did, for bench/import_memory.sh to
// time and weigh the window's import without a window.
#include <cstdio>

#include "jobs/csv_import.h"
#include "jobs/job_list.h"

int main(int argc, char** argv) {
    using namespace zarkelon;
    if (argc != 2) {
        std::fprintf(stderr, "usage: import_table TABLE.csv\n");
        return 2;
    }
    JobList list;
    JobList rows;
    if (auto reason = ImportJobTable(argv[1], rows)) {
        std::printf("%s\n", reason->c_str());
        return 1;
    }
    const std::size_t count = rows.Size();
    list.AppendAll(std::move(rows));
    std::printf("Импортировано заданий: %zu.\n", count);
    return 0;
}
