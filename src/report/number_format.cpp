// Number formats of the page texts, the same under every user locale.
#include "report/number_format.h"

#include <charconv>
#include <cmath>

namespace zarkelon {
namespace {

std::optional<std::string> NonFinite(double value) {
    if (std::isnan(value)) return std::string(kNanText);
    if (std::isinf(value)) return std::string(value < 0 ? kMinusInfText : kInfText);
    return std::nullopt;
}

// std::to_chars never consults the locale, unlike printf.
template <typename... Args>
std::string ToChars(double value, Args... args) {
    if (auto text = NonFinite(value)) return *text;
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, args...);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string FormatGeneral(double value) {
    return ToChars(value, std::chars_format::general, 6);
}

std::string FormatFixed1(double value) {
    return ToChars(value, std::chars_format::fixed, 1);
}

std::string FormatShortest(double value) {
    return ToChars(value);
}

void AppendShortest(std::string& out, double value) {
    if (auto text = NonFinite(value)) {
        out += *text;
        return;
    }
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

std::string FormatGeneral15(double value) {
    return ToChars(value, std::chars_format::general, 15);
}

std::size_t Utf8Length(std::string_view text) {
    std::size_t count = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80) ++count;
    }
    return count;
}

}  // namespace zarkelon
