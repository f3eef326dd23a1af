// Number formats and the 150-character line cut.
#include "report/number_format.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "report/line_buffer.h"

namespace zarkelon {
namespace {

struct FormatCase {
    double value;
    const char* general;
    const char* fixed1;
};

TEST(NumberFormatTest, GeneralAndFixed1) {
    const double inf = std::numeric_limits<double>::infinity();
    const FormatCase cases[] = {
        {10.7, "10.7", "10.7"},
        {2900, "2900", "2900.0"},
        {0, "0", "0.0"},
        {0.5, "0.5", "0.5"},
        {34.24, "34.24", "34.2"},
        {146.028, "146.028", "146.0"},
        {5.53448, "5.53448", "5.5"},
        {123.456, "123.456", "123.5"},
        {1234.567, "1234.57", "1234.6"},
        {-0.25, "-0.25", "-0.2"},  // round half to even on the exact binary value
        {1e-5, "1e-05", "0.0"},
        {2.5e6, "2.5e+06", "2500000.0"},
        {inf, "inf", "inf"},
        {-inf, "-inf", "-inf"},
        {std::nan(""), "nan", "nan"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatGeneral(c.value), c.general) << c.value;
        EXPECT_EQ(FormatFixed1(c.value), c.fixed1) << c.value;
    }
}

TEST(NumberFormatTest, ShortestReadsBackToTheSameDouble) {
    EXPECT_EQ(FormatShortest(10.7), "10.7");
    EXPECT_EQ(FormatShortest(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(FormatShortest(50000), "50000");
    EXPECT_EQ(FormatShortest(-std::numeric_limits<double>::infinity()), "-inf");
    EXPECT_EQ(FormatGeneral15(0.1 + 0.2), "0.3");
    EXPECT_EQ(FormatGeneral15(1234.5678), "1234.5678");
}

// The exports write whole numbers by a short path of their own: it must give exactly what the
// shortest conversion gives, the scientific form where that is shorter ("1e+05") included.
TEST(NumberFormatTest, WholeNumbersAreWrittenAsTheShortestConversionWritesThem) {
    std::vector<double> values = {0.0,
                                  -0.0,
                                  1,
                                  -1,
                                  9,
                                  10,
                                  100,
                                  1000,
                                  10000,
                                  100000,
                                  -100000,
                                  120000,
                                  1200000,
                                  123000000,
                                  2900,
                                  40,
                                  -40,
                                  5e14,
                                  1e15,
                                  1e16,
                                  9007199254740991.0,
                                  9007199254740992.0,
                                  -9007199254740991.0,
                                  1e22,
                                  3.0e-1};
    std::mt19937_64 random(17);
    for (int i = 0; i < 20000; ++i) {
        const int digits = std::uniform_int_distribution<int>(1, 17)(random);
        double whole = std::floor(std::pow(10.0, digits) *
                                  std::uniform_real_distribution<double>(0, 1)(random));
        // Many trailing zeros, as loads in kgf have.
        const int zeros = std::uniform_int_distribution<int>(0, 8)(random);
        whole = std::trunc(whole / std::pow(10.0, zeros)) * std::pow(10.0, zeros);
        values.push_back(i % 2 ? -whole : whole);
    }
    for (const double value : values) {
        char expected[64];
        const auto end = std::to_chars(expected, expected + sizeof expected, value).ptr;
        std::string written = "x";
        AppendShortest(written, value);
        EXPECT_EQ(written, "x" + std::string(expected, end)) << value;
    }
}

TEST(NumberFormatTest, IgnoresTheUserLocale) {
    // A Russian locale writes a decimal comma through printf; the page never does.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "ru_RU.UTF-8")) GTEST_SKIP() << "ru_RU.UTF-8 is not installed";
    EXPECT_EQ(FormatGeneral(10.7), "10.7");
    EXPECT_EQ(FormatFixed1(34.24), "34.2");
    EXPECT_EQ(FormatShortest(0.5), "0.5");
    EXPECT_EQ(ParseFieldNumber("10.7"), 10.7);
    EXPECT_EQ(ParseFieldNumber("10,7"), 10.7);
    EXPECT_EQ(ParseFieldNumber("1.000,5"), std::nullopt);
    std::setlocale(LC_ALL, previous.c_str());
}

TEST(NumberFormatTest, FieldNumberRule) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"40", 40.0},
        {" \t12.5\t ", 12.5},
        {"0", 0.0},
        {"0.0", 0.0},
        {"-3.25", -3.25},
        {"+7", 7.0},
        {"1e3", 1000.0},
        {"2.", 2.0},
        {".5", 0.5},
        {"00", 0.0},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-0", std::nullopt},
        {".0", std::nullopt},
        {"+0", std::nullopt},
        {"1,5", 1.5},
        {" 10,7 ", 10.7},
        {"-0,25", -0.25},
        {",5", 0.5},
        {"2,", 2.0},
        {"1,5e3", 1500.0},
        {"0,0", 0.0},
        {",0", std::nullopt},
        {",", std::nullopt},
        {"1,5.", std::nullopt},
        {"1.5,", std::nullopt},
        {"1,000.5", std::nullopt},
        {"1,2,3", std::nullopt},
        {"1,,5", std::nullopt},
        {"1e3,5", std::nullopt},
        {"12a", std::nullopt},
        {"1 2", std::nullopt},
        {"inf", std::nullopt},
        {"-inf", std::nullopt},
        {"nan", std::nullopt},
        {"0x10", std::nullopt},
        {"1e999", std::nullopt},
        {"--1", std::nullopt},
        {"+-1", std::nullopt},
        {"1e", std::nullopt},
        {".", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseFieldNumber(c.text), c.value);
    }
}

TEST(LineBufferTest, CutsAtOneHundredFiftyCharactersNotBytes) {
    LineBuffer line;
    const std::string cyrillic = "Ж";  // two bytes in UTF-8, one character
    for (int i = 0; i < 149; ++i) line << cyrillic;
    line << "ab"
         << "cd";
    EXPECT_EQ(Utf8Length(line.Text()), 150u);
    EXPECT_EQ(line.Text().substr(line.Text().size() - 1), "a");
}

}  // namespace
}  // namespace zarkelon
