// The process's identity from the system: the password database, the host name, /proc.
#include "platform/process_identity.h"

#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace zarkelon {
namespace {

std::string LoginName() {
    if (const passwd* entry = ::getpwuid(::geteuid()); entry && entry->pw_name && *entry->pw_name)
        return entry->pw_name;
    if (const char* user = std::getenv("USER"); user && *user) return user;
    return std::to_string(::geteuid());
}

std::string HostName() {
    char name[HOST_NAME_MAX + 1] = {};
    if (::gethostname(name, sizeof name - 1) != 0 || !*name) return "localhost";
    return name;
}

std::string BootId() {
    std::ifstream in("/proc/sys/kernel/random/boot_id");
    std::string id;
    std::getline(in, id);
    return id;
}

struct ProcStat {
    char state = '?';
    std::uint64_t startTicks = 0;
};

// The 3rd and the 22nd field of /proc/PID/stat; the second, the command's name in brackets, may
// hold spaces and brackets itself, so the fields are counted from the last closing bracket.
ProcStat ReadProcStat(long pid) {
    ProcStat stat;
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(in, line)) return stat;
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos) return stat;
    std::istringstream fields(line.substr(close + 1));
    std::string field;
    for (int k = 3; k <= 22; ++k) {
        if (!(fields >> field)) return stat;
        if (k == 3) stat.state = field[0];
    }
    char* end = nullptr;
    const unsigned long long ticks = std::strtoull(field.c_str(), &end, 10);
    if (end && *end == '\0') stat.startTicks = ticks;
    return stat;
}

}  // namespace

const ProcessIdentity& ThisProcess() {
    // Looked up again in a child the process forks, which is another process.
    static ProcessIdentity self;
    if (self.pid != static_cast<long>(::getpid())) {
        self.user = LoginName();
        self.host = HostName();
        self.pid = static_cast<long>(::getpid());
        self.bootId = BootId();
        self.startTicks = ReadProcStat(self.pid).startTicks;
    }
    return self;
}

ProcessState StateOf(const ProcessIdentity& who) {
    const ProcessIdentity& self = ThisProcess();
    if (who.host != self.host) return ProcessState::kUnknown;
    if (!who.bootId.empty() && !self.bootId.empty() && who.bootId != self.bootId)
        return ProcessState::kGone;
    if (who.pid <= 0) return ProcessState::kGone;
    // A process of another user cannot be signalled, but it is there.
    if (::kill(static_cast<pid_t>(who.pid), 0) != 0 && errno != EPERM) return ProcessState::kGone;
    const ProcStat now = ReadProcStat(who.pid);
    // A process killed but not yet waited for by its parent holds its number and nothing else.
    if (now.state == 'Z' || now.state == 'X') return ProcessState::kGone;
    if (who.startTicks != 0 && now.startTicks != 0 && now.startTicks != who.startTicks)
        return ProcessState::kGone;
    return ProcessState::kAlive;
}

}  // namespace zarkelon
