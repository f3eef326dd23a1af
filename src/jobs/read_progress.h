// How a long read tells how far it has come, and how its caller stops it; the same for other
// long work over a list.
#pragma once

#include <cstdint>
#include <functional>

namespace zarkelon {

// Hears that `done` of `total` units (bytes of the file, 0 < total) are read; called now and
// then from the reading loop, `done` never going back. Returns false to stop the reading, which
// then ends as refused and changes nothing of the caller's. An empty function hears nothing.
using ReadProgress = std::function<bool(std::uintmax_t done, std::uintmax_t total)>;

// The same for other long work over a list, such as sorting it or writing its results: `done`
// of `total` steps, from the thread that started the work; false asks the work to stop, which
// then leaves what it was to change as it was. One progress dialog serves both.
using WorkProgress = ReadProgress;

}  // namespace zarkelon
