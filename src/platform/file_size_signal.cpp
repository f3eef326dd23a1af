// The file-size limit's signal is ignored, so that a write past the limit only fails.
#include "platform/file_size_signal.h"

#include <csignal>

namespace zarkelon {

void IgnoreFileSizeSignal() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, nullptr);
}

}  // namespace zarkelon
