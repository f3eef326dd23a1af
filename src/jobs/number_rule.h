// The one rule of a number that a person types or a table holds, which the input dialogs, the
// summary's cells and the import share: how long its text may be, the minus sign that word
// processors write, a value past the range of a double, and a value that is finite as written
// but not in the job record's unit. The forms each reader takes (a decimal comma, groups of
// digits, inf and nan in a table) are its own; these faults and their words are the same.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/units.h"

namespace zarkelon {

// The longest text of a number that is read, blanks around it aside. A double needs at most
// 17 significant digits and an exponent; a longer text is no number a person or a spreadsheet
// writes.
inline constexpr std::size_t kLongestNumberText = 256;

// U+2212 MINUS SIGN in UTF-8, as word processors and typeset tables write the minus: it is
// read as '-'.
inline constexpr std::string_view kMinusSign = "\xE2\x88\x92";

// What is said where a U+2212 was read as '-' (the dialogs and the summary's cells say it).
inline constexpr std::string_view kMinusSignWords = "знак минус «−» принят как «-»";

enum class NumberFault {
    kNone,
    kNotANumber,      // the reader's own words ("это не число", the dialog's message)
    kOutOfRange,      // past a double's range, too large or too near zero: "1e400", "1e-400"
    kTooLong,         // the characters of a number, more than kLongestNumberText of them
    kNotFinite,       // inf or nan as a table writes them
    kInfiniteInUnit,  // finite as written, not in the record's unit: 1e306 t is no number of kgf
};

// The words for `fault`, Russian, lower case and without a full stop, as a message or the
// import's reason puts them: "число вне допустимого диапазона", "слишком длинное число", "это
// не конечное число", "это число слишком велико: в кгс оно становится бесконечным" (the
// record's unit `recordUnit`, UnitOf(…).recordLabel). Empty for kNone and kNotANumber.
std::string NumberFaultWords(NumberFault fault, std::string_view recordUnit = {});

// Reads `text`, which from_chars takes whole in its general form (digits with a point and an
// exponent, a leading '-', inf, nan), into `value`: kOutOfRange where its value is past a
// double's range (from_chars gives no value then), kNotANumber where it is no such text.
NumberFault ReadDecimalText(std::string_view text, double& value);

// `text` is made of what numbers are written with: digits (at least one), points, commas,
// signs (also U+2212), exponents and blanks (spaces, tabs, no-break spaces). A text of more
// than kLongestNumberText of these is told as too long rather than as no number.
bool IsNumberLike(std::string_view text);

// The fault of a number's text, blanks around it aside, for its length alone: past
// kLongestNumberText characters kTooLong, or kNotANumber where IsNumberLike says it is none;
// else kNone.
NumberFault LengthFault(std::string_view trimmed);

// The record's value, in `record`, of `shown`, a value of `quantity` in the unit the dialogs
// and the tables give it (tonnes for kgf, tonne-metres for kgf·cm; core/units.h): kInfiniteInUnit
// where `shown` is finite and the record's value is not, and `record` is left as it was.
NumberFault ToRecordUnit(Quantity quantity, double shown, double& record);

}  // namespace zarkelon
