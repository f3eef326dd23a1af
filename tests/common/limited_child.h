// Runs a piece of a test in a child process whose address space may grow only so far, so that a
// reader that holds more than it should fails there and the test program keeps its own limit.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string>

// AddressSanitizer reserves terabytes of address space, so no address-space limit works there.
#if defined(__SANITIZE_ADDRESS__)
#define ZARKELON_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZARKELON_TEST_ASAN 1
#endif
#endif

namespace zarkelon::testing {

// The address space the process has mapped now (VmSize), in bytes.
inline std::uintmax_t AddressSpaceInUse() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmSize:", 0) == 0) return std::stoull(line.substr(7)) * 1024;
    }
    return 0;
}

// Forks, lets the child map at most `extra` bytes beyond what it has at the fork, and runs
// `body` there. The exit status: 0 when `body` gave true, 3 when it gave false, 128 plus the
// signal when the child was killed.
template <typename Body>
int RunWithAddressSpaceRoom(std::uintmax_t extra, Body body) {
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        const auto cap = static_cast<rlim_t>(AddressSpaceInUse() + extra);
        const rlimit limit{cap, cap};
        setrlimit(RLIMIT_AS, &limit);
        _exit(body() ? 0 : 3);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace zarkelon::testing
