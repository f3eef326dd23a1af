// Little-endian loads and stores of the fixed-width fields of a job file, on any host.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace zarkelon {

namespace detail {

template <typename T>
using UnsignedOfSize =
    std::conditional_t<sizeof(T) == 1, std::uint8_t,
                       std::conditional_t<sizeof(T) == 4, std::uint32_t,
                                          std::conditional_t<sizeof(T) == 8, std::uint64_t, void>>>;

template <typename U>
constexpr U SwapBytes(U value) {
    U swapped = 0;
    for (unsigned i = 0; i < sizeof(U); ++i) {
        swapped = static_cast<U>((swapped << 8) | (value & 0xFF));
        value = static_cast<U>(value >> 8);
    }
    return swapped;
}

template <typename U>
constexpr U ToLittleEndian(U value) {
    if constexpr (std::endian::native == std::endian::little) {
        return value;
    } else {
        return SwapBytes(value);
    }
}

}  // namespace detail

// Reads a T stored little-endian in the sizeof(T) bytes at `at`. T is an 8-, 32- or 64-bit
// integer or an IEEE binary64 double.
template <typename T>
T LoadLittleEndian(const unsigned char* at) {
    using U = detail::UnsignedOfSize<T>;
    U raw;
    std::memcpy(&raw, at, sizeof raw);
    return std::bit_cast<T>(detail::ToLittleEndian(raw));
}

// Writes `value` little-endian into the sizeof(T) bytes at `at`.
template <typename T>
void StoreLittleEndian(unsigned char* at, T value) {
    using U = detail::UnsignedOfSize<T>;
    const U raw = detail::ToLittleEndian(std::bit_cast<U>(value));
    std::memcpy(at, &raw, sizeof raw);
}

}  // namespace zarkelon
