// The temporary file a save writes beside its target, and the leftovers of saves that never
// finished.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "platform/posix_file.h"

namespace zarkelon {

// The name a temporary is linked under in the target's folder: this prefix and six letters or
// digits. Short, so that a target whose own name is near the system's limit still gets one.
inline constexpr std::string_view kTemporaryPrefix = ".zarkelon-save-";
inline constexpr std::size_t kTemporaryLetters = 6;

// A temporary this old belongs to no save still running: a save writes into its temporary
// (moving its modification time on) until the last byte, and flushing the bytes to the disk
// and renaming take far less than this even on a slow network folder.
inline constexpr std::time_t kLeftoverSeconds = 10 * 60;

// kAnonymousFirst tries a file without a name first (O_TMPFILE) and takes a named one where the
// file system has none; kNamed goes straight to the named one, so tests reach that path too.
enum class TemporaryKind { kAnonymousFirst, kNamed };

// A new, empty temporary in one folder, open for writing. It is discarded when it goes (closed,
// and its name removed when it has one) unless Publish renamed it over its target.
class SaveTemporary {
public:
    // A temporary in `folder` with the permissions a new file gets there (0666 less the umask
    // or the folder's default ACL); nothing, errno set, when none can be made.
    static std::optional<SaveTemporary> Create(const std::string& folder, TemporaryKind kind);

    SaveTemporary(SaveTemporary&& other) noexcept;
    SaveTemporary& operator=(SaveTemporary&&) = delete;
    SaveTemporary(const SaveTemporary&) = delete;
    SaveTemporary& operator=(const SaveTemporary&) = delete;
    ~SaveTemporary();

    int Fd() const { return fd_.Get(); }
    bool Anonymous() const { return name_.empty(); }

    // Puts the written, flushed temporary in place of `target` in the same folder, replacing
    // whatever file had that name: an anonymous one is first linked under a recognisable name.
    // The descriptor is closed, and its close checked. False with errno set; the temporary is
    // then still discarded when it goes.
    bool Publish(const std::string& target);
    // Puts the written temporary under `target` in the same folder only while no file has that
    // name, as one step, so that of two processes doing so at once one is refused: false with
    // errno EEXIST then, or with the cause of another failure (a file system without hard
    // links refuses with EPERM). The descriptor is closed.
    bool PublishNew(const std::string& target);

private:
    SaveTemporary(UniqueFd fd, std::string folder, std::string name);

    UniqueFd fd_;
    std::string folder_;
    std::string name_;  // the full path of its name in the folder; empty while it has none
};

// True for a name SaveTemporary gives its temporaries.
bool IsTemporaryName(std::string_view name);

// Removes from `folder` the temporaries of saves that ended before their rename (a killed
// program, a power cut) once they are kLeftoverSeconds old; `keep` (a file name in the folder)
// is never removed. Failures are ignored: a leftover that stays costs only room.
void RemoveSaveLeftovers(const std::string& folder, std::string_view keep);

}  // namespace zarkelon
