// The faults of numbers that the dialogs, the summary's cells and the import share, and their
// words.
#include "jobs/number_rule.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace zarkelon {

// Sorts what can be wrong with a number's text or value into one NumberFault and gives its Russian
// words. LengthFault judges the size of the text, ReadDecimalText turns it into a double, and
// ToRecordUnit changes a shown double into the record's unit, so each can tell a fault the others
// do not see. The two that give a value write it only when they return kNone.
std::string NumberFaultWords(NumberFault fault, std::string_view recordUnit) {
    switch (fault) {
        case NumberFault::kOutOfRange:
            return "число вне допустимого диапазона";
        case NumberFault::kTooLong:
            return "слишком длинное число";
        case NumberFault::kNotFinite:
            return "это не конечное число";
        case NumberFault::kInfiniteInUnit:
            return "это число слишком велико: в " + std::string(recordUnit) +
                   " оно становится бесконечным";
        case NumberFault::kNone:
        case NumberFault::kNotANumber:
            break;
    }
    return {};
}

NumberFault ReadDecimalText(std::string_view text, double& value) {
    double read = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, read);
    // from_chars takes the longest number it can; anything after it is no number, also when
    // that number is past the range.
    if (ptr != end) return NumberFault::kNotANumber;
    if (error == std::errc::result_out_of_range) return NumberFault::kOutOfRange;
    // An empty text is caught here: from_chars stops at its start, which is also its end, so the
    // check of `ptr` lets it by.
    if (error != std::errc()) return NumberFault::kNotANumber;
    value = read;
    return NumberFault::kNone;
}

// Looks at the characters and not at their order: "1.2.3--" passes, "---" fails for want of a
// digit.
bool IsNumberLike(std::string_view text) {
    bool digit = false;
    for (std::size_t pos = 0; pos < text.size();) {
        const char c = text[pos];
        if (c >= '0' && c <= '9') {
            digit = true;
            ++pos;
        } else if (c == '.' || c == ',' || c == '+' || c == '-' || c == 'e' || c == 'E' ||
                   c == ' ' || c == '\t') {
            ++pos;
        } else if (text.substr(pos).starts_with(kMinusSign)) {
            pos += kMinusSign.size();
        } else if (text.substr(pos).starts_with("\xC2\xA0")) {
            pos += 2;
        } else if (text.substr(pos).starts_with("\xE2\x80\xAF")) {
            pos += 3;
        } else {
            return false;
        }
    }
    return digit;
}

// The size is in bytes: 257 digits give kTooLong, 257 letters kNotANumber.
NumberFault LengthFault(std::string_view trimmed) {
    if (trimmed.size() <= kLongestNumberText) return NumberFault::kNone;
    return IsNumberLike(trimmed) ? NumberFault::kTooLong : NumberFault::kNotANumber;
}

NumberFault ToRecordUnit(Quantity quantity, double shown, double& record) {
    const double value = FromShown(quantity, shown);
    // An infinite or nan `shown` is no fault here; its converted value goes into `record`.
    if (std::isfinite(shown) && !std::isfinite(value)) return NumberFault::kInfiniteInUnit;
    record = value;
    return NumberFault::kNone;
}

}  // namespace zarkelon
