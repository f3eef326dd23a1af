// Builds small BMP files byte by byte for the picture reader's tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zarkelon::bmptest {

// The fields a test varies; the rest of the headers are fixed. The colour table and the
// pixel bytes are written as given, so a test can make them short or long.
struct BmpLayout {
    std::uint32_t headerSize = 40;
    std::int32_t width = 3;
    std::int32_t height = 2;
    std::uint16_t bitsPerPixel = 8;
    std::uint32_t compression = 0;
    std::uint32_t colorsUsed = 0;
    std::vector<std::uint8_t> colorTable;  // 4 bytes per entry: B, G, R, 0
    std::vector<std::uint8_t> pixels;
};

inline void PutU16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

inline void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}

// File header, info header (padded with zeros to headerSize when that is between 40 and
// 124), colour table, pixels.
inline std::vector<std::uint8_t> BuildBmp(const BmpLayout& layout) {
    std::vector<std::uint8_t> out{'B', 'M'};
    PutU32(out, 0);  // file size: not consulted
    PutU32(out, 0);  // reserved
    PutU32(out, 0);  // pixel offset: not consulted
    PutU32(out, layout.headerSize);
    PutU32(out, static_cast<std::uint32_t>(layout.width));
    PutU32(out, static_cast<std::uint32_t>(layout.height));
    PutU16(out, 1);
    PutU16(out, layout.bitsPerPixel);
    PutU32(out, layout.compression);
    for (int i = 0; i < 3; ++i) {
        PutU32(out, 0);  // image size, resolutions
    }
    PutU32(out, layout.colorsUsed);
    PutU32(out, 0);  // important colours
    if (layout.headerSize > 40 && layout.headerSize <= 124) {
        out.resize(out.size() + layout.headerSize - 40, 0);
    }
    out.insert(out.end(), layout.colorTable.begin(), layout.colorTable.end());
    out.insert(out.end(), layout.pixels.begin(), layout.pixels.end());
    return out;
}

// A grey colour table of n entries: entry i is (i, i, i).
inline std::vector<std::uint8_t> GreyTable(int n) {
    std::vector<std::uint8_t> table;
    for (int i = 0; i < n; ++i) {
        const auto v = static_cast<std::uint8_t>(i);
        table.insert(table.end(), {v, v, v, 0});
    }
    return table;
}

inline void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

}  // namespace zarkelon::bmptest
