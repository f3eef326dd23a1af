// A job's title as text goes out (a terminal, a message, a spreadsheet) and as a table gives it
// back: control characters shown as U+FFFD, and the apostrophes that keep a spreadsheet from
// taking a title for a formula.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zarkelon {

// The longest title a job file holds, in characters: its record's 56 bytes of Windows-1251,
// one byte a character, less the zero that ends them. The interface dialog, the summary's
// title cell and the import all keep to it.
inline constexpr std::size_t kLongestTitle = 55;

// The character a control character of a title is shown as: U+FFFD, in UTF-8.
inline constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// True when the UTF-8 `text` holds a control character: U+0000 to U+001F, U+007F, or U+0080 to
// U+009F (such as a foreign file's undefined byte 0x98, which decodes to U+0098).
bool HoldsControlCharacter(std::string_view text);

// Appends `text` (UTF-8) to `out` with each control character (as HoldsControlCharacter
// finds them) written as U+FFFD, so that one title can neither add lines nor drive a terminal.
void AppendWithoutControls(std::string& out, std::string_view text);

// `text` with its control characters as U+FFFD: the one form in which a title is shown on one
// line, in a message, a table's cell or a dialog.
std::string WithoutControls(std::string_view text);

// The characters a spreadsheet may split a CSV line on: a table read with any of them keeps a
// title that holds one in one cell only when the field is quoted.
inline constexpr std::string_view kCsvSeparators = ",;\t";

// A title as a CSV field holds it, before the quotes: control characters as U+FFFD, then an
// apostrophe before every place where a spreadsheet could find a formula. Such a place is the
// title's start, or the character after any of kCsvSeparators inside it (a spreadsheet that
// splits the line on that separator starts a cell there); it gets the apostrophe when the text
// from there is a run of apostrophes and quotes, perhaps empty, followed by =, +, -, @, a tab
// or a carriage return. So "=A1" is written "'=A1", "К1;=1+1" "К1;'=1+1", "К1;\"=1" "К1;'\"=1",
// and a title that itself begins "'=" gets a second apostrophe ("''="), which TitleFromCsv
// tells apart.
std::string CsvTitleText(std::string_view title);

// The title a CSV cell written by CsvTitleText stands for: at every such place, an apostrophe
// followed by a run of apostrophes and quotes, perhaps empty, and then =, +, -, @, a tab or a
// carriage return is dropped. Every other apostrophe stays, so that a title that truly began
// with "'" reads back as it was: TitleFromCsv(CsvTitleText(t)) == t for every title t without
// control characters.
std::string TitleFromCsv(std::string_view cell);

}  // namespace zarkelon
