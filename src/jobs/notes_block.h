// The optional block a job file may hold after its last record: the title block of the list's
// report and the notes of its entries, which the count and the 152-byte records have no room
// for. Readers that know nothing of it stop after the records, so a file with it opens
// everywhere as before.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "jobs/job_list.h"

namespace zarkelon {

// Fills exactly n bytes at `out` with the file's next bytes; false when it cannot.
using JobFileReader = std::function<bool(unsigned char* out, std::size_t n)>;
// Takes the next n bytes of a job file being written; false stops the writing.
using JobBytesSink = std::function<bool(const unsigned char* bytes, std::size_t n)>;

// The layout, all little-endian, right after the N-th record: the tag "ZRKNOTES" (8 bytes),
// the version (uint32, 1 or 2), the payload's length in bytes (uint64) and its CRC-32 (uint32,
// crc32.h), then the payload: the title block's five texts (object, section, engineer,
// checker, date; each a uint32 length and its UTF-8 bytes); in version 2 then the settings'
// record: its length (uint32, at least kNotesSettingsBytes) and as many bytes, the adopted
// method (uint32, kNotesMethodDesign or kNotesMethodSp63) and γb1 (IEEE binary64, 0.9 or 1.0),
// bytes past these belonging to a later version and passed over; then, to the payload's end,
// the notes in ascending order of their entries: each the entry's index from 0 (uint32), the
// length (uint32) and the UTF-8 bytes. Only entries with a note have one. A block is written
// in version 1, without the record, when both settings are the defaults (a list that reads as
// one without them), so that such a list gives the bytes it gave before there were settings.
// Bytes after the payload are ignored, as are bytes after the records that do not begin with
// "ZRKN".
inline constexpr std::string_view kNotesTag = "ZRKNOTES";
inline constexpr std::uint32_t kNotesVersion = 1;
inline constexpr std::uint32_t kNotesSettingsVersion = 2;
inline constexpr std::size_t kNotesSettingsBytes = 4 + 8;
inline constexpr std::uint32_t kNotesMethodDesign = 1;
inline constexpr std::uint32_t kNotesMethodSp63 = 2;
inline constexpr std::size_t kNotesHeaderBytes = 8 + 4 + 8 + 4;

// An entry's note as the block holds it.
struct EntryNote {
    std::size_t index = 0;  // from 0
    std::string text;       // as MakeNote gives it, never empty
    friend bool operator==(const EntryNote&, const EntryNote&) = default;
};

// What the block of a file held, or why it was passed over.
struct JobFileExtras {
    ReportTitle title;
    std::vector<EntryNote> notes;  // ascending indices, each below the file's count
    // The block is ours but damaged (its tag, version, length, checksum or content, a setting
    // of a value this version does not know among it): a Russian phrase, lower case, fit to
    // follow a colon. The title and the notes are then empty, the settings the defaults.
    std::optional<std::string> damage;
};

// The list has something for the block: a title block, a setting other than its default, or a
// note.
bool HoldsExtras(const JobList& list);

// Hands the block of `list` to `sink` in pieces, or nothing when the list holds no extras (so
// that a list without them gives exactly the file it gave before there were any). False when
// `sink` stopped it.
bool EncodeNotesBlock(const JobList& list, const JobBytesSink& sink);
// The same for a title and notes (ascending indices) kept apart from a list.
bool EncodeNotesBlock(const ReportTitle& title, const std::vector<EntryNote>& notes,
                      const JobBytesSink& sink);

// Reads the `left` bytes that follow a file's `count` records through `read` into `extras`.
// Bytes that are no block of ours give nothing, silently; a damaged block gives its damage.
// Only the header is read unless the tag is ours, and a length past the end is found before
// any payload is read. False only when a read failed.
bool ReadNotesBlock(std::uintmax_t left, const JobFileReader& read, std::size_t count,
                    JobFileExtras& extras);

// Puts the title and the notes of `extras` into `list`, whose entries they were read with.
void ApplyExtras(JobFileExtras&& extras, JobList& list);

// The notice the user reads after a list was opened whose block was damaged:
// "Примечания к работам и заголовок отчета из файла «name» не прочитаны: damage. Работы списка
// прочитаны полностью." (without the file's part when `name` is empty).
std::string DamagedNotesNotice(const std::string& name, const std::string& damage);

}  // namespace zarkelon
