// Who this process is, in words another process can check later: the user, the host, the
// process number and what tells a live process of that number from a later one that took it.
#pragma once

#include <cstdint>
#include <string>

namespace zarkelon {

// A process as a lock or a recovery file names it. bootId and startTicks are empty or 0 where
// the system does not tell them; such a record is judged by its process number alone.
struct ProcessIdentity {
    std::string user;              // the login name
    std::string host;              // the host name
    long pid = 0;                  // the process number
    std::string bootId;            // the system's boot id: another one means a restart since
    std::uint64_t startTicks = 0;  // when the process started, in clock ticks after the boot

    friend bool operator==(const ProcessIdentity&, const ProcessIdentity&) = default;
};

// This process, looked up once (and again in a child it forks).
const ProcessIdentity& ThisProcess();

enum class ProcessState {
    kAlive,    // it runs on this host
    kGone,     // it ran on this host and ended (or the host was restarted since)
    kUnknown,  // it ran on another host, which this one cannot look into
};

// Whether the process `who` names still runs. A process number that is taken by a process
// started at another time is a later process of the same number: the one named is gone.
ProcessState StateOf(const ProcessIdentity& who);

}  // namespace zarkelon
