// A file-size limit on the test's own process, which makes writes fail as on a full disk.
#pragma once

#include <sys/resource.h>

#include "platform/file_size_signal.h"

namespace zarkelon::testing {

// Writes fail past `bytes` bytes in this process while it lives, as on a full disk. The signal
// of the limit is ignored by the program's own start-up step: without it SIGXFSZ would end the
// program with its unsaved work.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        IgnoreFileSizeSignal();
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
};

}  // namespace zarkelon::testing
