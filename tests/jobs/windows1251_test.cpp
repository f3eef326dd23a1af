// Windows-1251 title conversion: the code page's special bytes both ways and what is refused.
#include "jobs/windows1251.h"

#include <gtest/gtest.h>

#include <string>

namespace zarkelon {
namespace {

struct CodePagePair {
    std::string bytes;  // Windows-1251
    std::string utf8;
};

TEST(Windows1251Test, ConvertsBothWays) {
    const CodePagePair pairs[] = {
        {"K-1 (ok)", "K-1 (ok)"},
        {"\xCA\xEE\xEB\xEE\xED\xED\xE0", "Колонна"},
        {"\xC0\xDF\xE0\xFF", "АЯая"},
        {"\xA8\xB8", "Ёё"},
        {"\xB9 5", "№ 5"},
        {"\x88", "€"},
        {"\x98", "\xC2\x98"},  // undefined in the code page, kept as U+0098
        {"\x99\x85\x97", "™…—"},
        {"\xA5\xB4\xAA\xBA\xB2\xB3\xAF\xBF", "ҐґЄєІіЇї"},
        {"\xA0\xAB\xBB", "\u00A0«»"},
        {"", ""},
    };
    for (const CodePagePair& pair : pairs) {
        EXPECT_EQ(DecodeWindows1251(pair.bytes), pair.utf8) << pair.utf8;
        EXPECT_EQ(EncodeWindows1251(pair.utf8), pair.bytes) << pair.utf8;
    }
}

TEST(Windows1251Test, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int byte = 1; byte < 256; ++byte) all.push_back(static_cast<char>(byte));
    EXPECT_EQ(EncodeWindows1251(DecodeWindows1251(all)), all);
}

TEST(Windows1251Test, RefusesWhatHasNoByteAndMalformedUtf8) {
    const std::string refused[] = {
        "日本",
        "Работа é",          // Latin-1 letter outside the code page
        "\xC2\x81",          // C1 control other than U+0098
        "\xF0\x9F\x98\x80",  // emoji
        "\xC1\x81",          // overlong 'A'
        "\xE0\x80\xC1",      // overlong, truncated
        "\xD0",              // truncated Cyrillic letter
        "\xD0\x41",          // lead byte without its continuation
        "\x80",              // stray continuation byte
        "\xED\xA0\x80",      // surrogate
        "\xF4\x90\x80\x80",  // above U+10FFFF
        "\xFF",
    };
    for (const std::string& utf8 : refused) {
        EXPECT_EQ(EncodeWindows1251(utf8), std::nullopt) << utf8;
    }
}

// A table written in Windows-1251: the text after `from` encoded where it stands, every byte
// of the code page as EncodeWindows1251 gives it, and '?' for a character it has no byte for
// or a broken sequence; the text before `from` stays as it was.
TEST(Windows1251Test, EncodesATableInPlace) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
    const std::string utf8 = DecodeWindows1251(all);
    std::string text = "ж;" + utf8;
    EncodeWindows1251InPlace(text, 3);
    EXPECT_EQ(text, "ж;" + all);
    const struct {
        const char* utf8;
        const char* bytes;
    } cases[] = {
        {"Марка;Ёё;№", "\xCC\xE0\xF0\xEA\xE0;\xA8\xB8;\xB9"},
        {"ΣAsw, см²", "?Asw, \xF1\xEC?"},
        {"日本", "??"},
        {"a\xD0", "a?"},          // a lead byte at the end
        {"\xD0z\xD1", "?z?"},     // a lead byte without its continuation
        {"\xED\xA0\x80", "???"},  // a surrogate
    };
    for (const auto& c : cases) {
        std::string encoded = c.utf8;
        EncodeWindows1251InPlace(encoded, 0);
        EXPECT_EQ(encoded, c.bytes) << c.utf8;
    }
}

}  // namespace
}  // namespace zarkelon
