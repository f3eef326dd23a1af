// A file that lives only in memory, under a name that code which only takes file names opens.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/posix_file.h"

namespace zarkelon {

// An anonymous file in memory (memfd), freed when it goes. Whatever opens Path() in this process
// writes into it, so that bytes a library insists on writing to a named file can be taken back
// and checked before they go anywhere.
class MemoryFile {
public:
    // A new, empty file; `label` only shows in the system's listing of descriptors. Nothing,
    // errno set, when the system gives none.
    static std::optional<MemoryFile> Create(const char* label);

    // The name under which this process opens the file: /proc/self/fd/N.
    std::string Path() const;

    // Replaces `out` by every byte written to the file so far. False with errno set.
    bool ReadAll(std::vector<unsigned char>& out) const;

    // The cause a write at the file's end meets now (the file-size limit, no memory), or 0 when
    // a byte can be added there: what cut short a writer that checked none of its writes.
    int WriteErrorAtEnd() const;

private:
    explicit MemoryFile(UniqueFd fd) : fd_(std::move(fd)) {}

    UniqueFd fd_;
};

}  // namespace zarkelon
