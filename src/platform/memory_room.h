// How much memory the process may still take, so that a reader can refuse what cannot fit
// before it tries.
#pragma once

#include <cstdint>
#include <optional>

namespace zarkelon {

// The bytes the process can still allocate and use: the smaller of the system's available
// memory and swap, and what the address-space and data limits leave above today's use. No
// value when none of them can be read.
std::optional<std::uintmax_t> MemoryRoom();

}  // namespace zarkelon
