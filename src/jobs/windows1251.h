// Conversion of job titles between UTF-8 and the 8-bit Windows-1251 code page of job files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zarkelon {

// Decodes Windows-1251 bytes to UTF-8. Every byte maps to one code point, so nothing is
// lost: 0x98, which the code page leaves undefined, becomes U+0098. A zero byte becomes
// U+0000 (callers cut titles at their terminator before decoding).
std::string DecodeWindows1251(std::string_view bytes);

// The same into `utf8`, replacing what it held and keeping its storage, for many rows in turn.
void DecodeWindows1251(std::string_view bytes, std::string& utf8);

// Encodes UTF-8 to Windows-1251, one byte per character; U+0098 gives 0x98 back.
// std::nullopt when the UTF-8 is malformed (overlong forms, surrogates, truncated or stray
// continuation bytes, values above U+10FFFF) or a character has no Windows-1251 byte.
std::optional<std::string> EncodeWindows1251(std::string_view utf8);

// Encodes the UTF-8 of `text` from `from` on to Windows-1251 in place, as text for a program
// that reads the code page: a character without a byte, or a malformed sequence, becomes '?'.
// The text never grows, as no character takes fewer bytes in UTF-8.
void EncodeWindows1251InPlace(std::string& text, std::size_t from);

}  // namespace zarkelon
