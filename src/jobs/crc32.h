// The CRC-32 of the job file's notes block (the polynomial of zip and PNG, reflected, 0xEDB88320).
#pragma once

#include <cstddef>
#include <cstdint>

namespace zarkelon {

// Goes on with the CRC `crc` of the bytes before (0 for none) over `n` bytes at `bytes`: so
// Crc32(Crc32(0, a, n), b, m) is the CRC of a followed by b. Crc32(0, "123456789", 9) is
// 0xCBF43926.
std::uint32_t Crc32(std::uint32_t crc, const unsigned char* bytes, std::size_t n);

}  // namespace zarkelon
