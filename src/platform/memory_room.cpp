// How much memory the process may still take: the system's and its own limits.
#include "platform/memory_room.h"

#include <sys/resource.h>

#include <algorithm>
#include <fstream>
#include <string>

namespace zarkelon {
namespace {

// A "Key:   123 kB" field of a /proc file, in bytes.
std::optional<std::uintmax_t> ProcField(const char* file, const std::string& key) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.compare(0, key.size() + 1, key + ":") != 0) continue;
        std::uintmax_t kilobytes = 0;
        bool digits = false;
        for (char c : line.substr(key.size() + 1)) {
            if (c >= '0' && c <= '9') {
                kilobytes = kilobytes * 10 + static_cast<std::uintmax_t>(c - '0');
                digits = true;
            } else if (digits) {
                break;
            }
        }
        if (digits) return kilobytes * 1024;
    }
    return std::nullopt;
}

// What a resource limit leaves above the use `field` of /proc/self/status reports.
std::optional<std::uintmax_t> LimitRoom(int resource, const std::string& field) {
    rlimit limit{};
    if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::nullopt;
    const std::uintmax_t used = ProcField("/proc/self/status", field).value_or(0);
    const auto cap = static_cast<std::uintmax_t>(limit.rlim_cur);
    return cap > used ? cap - used : 0;
}

}  // namespace

std::optional<std::uintmax_t> MemoryRoom() {
    std::optional<std::uintmax_t> room;
    const auto take = [&room](std::optional<std::uintmax_t> value) {
        if (value) room = room ? std::min(*room, *value) : *value;
    };
    if (const auto available = ProcField("/proc/meminfo", "MemAvailable")) {
        take(*available + ProcField("/proc/meminfo", "SwapFree").value_or(0));
    }
    take(LimitRoom(RLIMIT_AS, "VmSize"));
    take(LimitRoom(RLIMIT_DATA, "VmData"));
    return room;
}

}  // namespace zarkelon
