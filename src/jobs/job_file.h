// Reading and writing job files: the job list as a count followed by fixed 152-byte records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "jobs/job_list.h"

namespace zarkelon {

// The layout is fixed: no header, signature or version. Little-endian int32 N, then N
// records of kEntryBytes: int32 position @0, uint8 slabKind @4, uint8 hasCapital @5, two
// padding bytes @6, the doubles Rsw, Rbt, x0, x1, y0, b, a, h0, F, Mz, My @8…88 (IEEE
// binary64, little-endian), and the title @96: kTitleBytes of Windows-1251 ending in a zero.
inline constexpr std::size_t kCountBytes = 4, kEntryBytes = 152, kTitleBytes = 56;
inline constexpr std::size_t kTitleOffset = 96;
inline constexpr std::size_t kMaxTitleBytes = kTitleBytes - 1;  // room for the terminator

// Every function below returns std::nullopt on success, or else a reason in Russian (UTF-8)
// fit to show to the user.

// Fills `list` with the entries of a job file's bytes, replacing its content. A 0-byte file
// is an empty list. Refused (and `list` left exactly as it was): 1 to 3 bytes, a negative N,
// or fewer than 4 + 152·N bytes; the size is checked before room for N entries is taken.
// Bytes beyond the N-th record are ignored, as are the padding bytes and the title bytes
// after the terminator; a title without a zero byte ends at its 56th byte.
std::optional<std::string> ParseJobFile(std::span<const unsigned char> bytes, JobList& list);

// Fills exactly n bytes at `out` with the file's next bytes; false when it cannot.
using JobFileReader = std::function<bool(unsigned char* out, std::size_t n)>;

// ParseJobFile on a file of `size` bytes read front to back through `read`, a few thousand
// records at a time, so that no more than the list and one piece are held. A failed read
// returns `unreadable`, with `list` left as it was.
std::optional<std::string> ParseJobStream(std::uintmax_t size, const JobFileReader& read,
                                          const std::string& unreadable, JobList& list);

// ParseJobFile on the whole of the file at `path` (UTF-8 on this platform); a file that
// cannot be opened or read is refused with `list` left as it was.
std::optional<std::string> ReadJobFile(const std::string& path, JobList& list);

// Replaces `out` by the job file of `list`; padding and the title bytes after the terminator
// are zeros. Refused, naming the entry by its 1-based number and leaving `out` untouched: a
// title with malformed UTF-8, a zero character or a character Windows-1251 has no byte for,
// or one longer than 55 Windows-1251 bytes; and a list of more than INT32_MAX entries.
std::optional<std::string> SerializeJobFile(const JobList& list, std::vector<unsigned char>& out);

// Writes the job file of `list` to `path`: the bytes go to a uniquely named temporary file
// beside it (with the old file's permissions), flushed to the disk and checked for its full
// length, which is then renamed over the target. A failure, also a short write on a full
// disk, never leaves a damaged or partial file: the target keeps its old content, or stays
// absent, and no temporary file remains.
std::optional<std::string> WriteJobFile(const std::string& path, const JobList& list);

}  // namespace zarkelon
