// What the screen page may tell of the job list beside the job.
#pragma once

#include <cstddef>

namespace zarkelon {

// How many entries the list holds, and the entry the job stands for (1-based): the one it was
// loaded from or put in place of, or the last one after it was added; 0 when it stands for
// none (after New, Open or clearing the list, or once its entry was removed).
struct ListContext {
    std::size_t size = 0;
    std::size_t loadedEntry = 0;
};

}  // namespace zarkelon
