// An entry's note: the user's own words on a case (the load combination, a remark), kept with
// the entry in the list, its file and its reports.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zarkelon {

// The most bytes of UTF-8 a note keeps.
inline constexpr std::size_t kNoteBytes = 1000;

// `text` (UTF-8) as a note holds it: UTF-8 (each byte that begins no character of it, as a
// file from elsewhere may hold, becomes U+FFFD), one line, every control character (line breaks
// and tabs among them) a blank, no blanks at either end, and at most kNoteBytes bytes: a longer
// text is cut at the last whole character that fits, and the rest is lost. Empty: no note.
std::string MakeNote(std::string_view text);

// `text` with each byte that begins no UTF-8 character (a stray continuation byte, a sequence
// cut short, an overlong form, a surrogate, a value beyond U+10FFFF) replaced by U+FFFD; the
// text itself when it is UTF-8.
std::string ValidUtf8(std::string_view text);

}  // namespace zarkelon
