// Colours as the page and the plans name them: red, green and blue bytes.
#pragma once

#include <cstdint>

namespace zarkelon {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kWhite{255, 255, 255};

}  // namespace zarkelon
