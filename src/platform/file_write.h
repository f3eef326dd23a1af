// Writing a whole file so that no failure leaves it damaged: through a temporary renamed over
// it, or, for a device or FIFO, straight into it with every write checked.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/save_temporary.h"

namespace zarkelon {

// Takes the next n bytes of the file; false when they could not be written: the writer keeps
// the cause, and the content should stop.
using FilePieceWriter = std::function<bool(const void* data, std::size_t n)>;
// Hands the file's bytes in order to `write`, in pieces of any size; false to give up.
using FileContent = std::function<bool(const FilePieceWriter& write)>;

// What WriteWholeFile says when the content gave up by itself: the content knows why.
inline constexpr std::string_view kWriteAbandoned = "запись прервана";

// Writes the bytes of `content` as the whole file at `path` (UTF-8 on this platform). Returns
// std::nullopt, or else one Russian phrase without the path, fit to follow a colon:
// SystemReason of the call that failed ("на диске нет места", "доступ запрещен"...), or a
// sentence of its own that names the folder or the link at fault.
//
// Where the bytes go:
// - A symbolic link, also a chain of them, is followed: its final file gets the bytes and the
//   link stays a link. A link to nothing is refused, naming what it leads to.
// - A folder is refused. A device or a FIFO is written into directly and never replaced: it is
//   opened without blocking (a FIFO that nobody reads fails at once) and every write is
//   checked; a FIFO's reader that goes away fails the write instead of ending the program.
// - A regular file, or a name not yet taken, is replaced only by a complete file: the bytes
//   go to a temporary in the same folder, flushed to the disk and checked for their full length,
//   which is then renamed over the target with the old file's permissions. A file the user
//   may not write is refused as writing into it would be ("доступ запрещен"), although its
//   folder would allow the rename. A failure (a full disk, a file-size limit, a quota) leaves
//   the old file as it was, or no file, and no temporary.
//
// The temporary has no name while it is written (O_TMPFILE), so that a save killed half-way
// leaves nothing behind: the system frees it with the program. Complete, it is linked under a
// short recognisable name (kTemporaryPrefix and six letters) and at once renamed over the
// target. A file system without such files gets a temporary of that name from the start. A
// save killed between the link and the rename, or while writing a named temporary, leaves
// one; every save through the temporary removes those of its folder that are older than
// kLeftoverSeconds, which no running save's temporary can be, so two programs saving into
// one folder never remove each other's.
std::optional<std::string> WriteWholeFile(const std::string& path, const FileContent& content,
                                          TemporaryKind kind = TemporaryKind::kAnonymousFirst);

// WriteWholeFile of bytes already in memory.
std::optional<std::string> WriteWholeFile(const std::string& path,
                                          std::span<const unsigned char> bytes);

}  // namespace zarkelon
