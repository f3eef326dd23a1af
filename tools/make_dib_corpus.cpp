// Writes the picture fuzzer's sample pictures: a few tiny valid BMP files, one for each kind of
// picture the reader takes (1, 4 and 8 bits with a colour table, 24 and 32 bits without one,
// rows stored top-down, a colour table shortened by colorsUsed).
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zarkelon::tools {
namespace {

constexpr std::uint32_t kFileHeaderBytes = 14;
constexpr std::uint32_t kInfoHeaderBytes = 40;

struct Sample {
    const char* fileName;
    std::int32_t width;
    std::int32_t height;  // negative: rows stored top-down
    std::uint16_t bitsPerPixel;
    std::uint32_t colorsUsed;  // 0: the full table of the depth, none above 8 bits
};

// Each a few hundred bytes at most: an 8-bit picture keeps its table short through
// colorsUsed, since the full 256 entries alone would take a kilobyte.
constexpr Sample kSamples[] = {
    {"palette_1bpp.bmp", 10, 3, 1, 0},       // a row of 10 bits padded to 4 bytes
    {"palette_4bpp.bmp", 7, 4, 4, 0},        // odd width: the last byte holds one pixel
    {"short_palette_4bpp.bmp", 6, 3, 4, 5},  // 5 of the 16 entries
    {"palette_8bpp.bmp", 9, 5, 8, 24},       // 24 of the 256 entries
    {"top_down_8bpp.bmp", 6, -4, 8, 8},      // negative height, the top row first
    {"rgb_24bpp.bmp", 5, 4, 24, 0},          // 15 bytes a row, padded to 16
    {"rgb_32bpp.bmp", 3, 2, 32, 0},
};

void PutU16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}

std::uint32_t TableEntries(const Sample& sample) {
    if (sample.colorsUsed != 0) return sample.colorsUsed;
    return sample.bitsPerPixel <= 8 ? 1u << sample.bitsPerPixel : 0;
}

std::uint32_t RowBytes(const Sample& sample) {
    return (static_cast<std::uint32_t>(sample.width) * sample.bitsPerPixel + 31) / 32 * 4;
}

std::uint32_t Rows(const Sample& sample) {
    return static_cast<std::uint32_t>(sample.height < 0 ? -sample.height : sample.height);
}

// Entry i of an n-entry table: a spread of hues, so that neighbouring indices differ.
void PutColorTable(std::vector<std::uint8_t>& out, std::uint32_t entries) {
    for (std::uint32_t i = 0; i < entries; ++i) {
        out.push_back(static_cast<std::uint8_t>(255 * i / entries));        // blue
        out.push_back(static_cast<std::uint8_t>(97 * i % 256));             // green
        out.push_back(static_cast<std::uint8_t>(255 - 255 * i / entries));  // red
        out.push_back(0);
    }
}

// A diagonal pattern: indices cycle through the table, direct colours ramp with x and y.
void PutPixels(std::vector<std::uint8_t>& out, const Sample& sample) {
    const std::uint32_t entries = TableEntries(sample);
    for (std::uint32_t y = 0; y < Rows(sample); ++y) {
        std::vector<std::uint8_t> row(RowBytes(sample), 0);
        for (std::uint32_t x = 0; x < static_cast<std::uint32_t>(sample.width); ++x) {
            if (sample.bitsPerPixel <= 8) {
                const std::uint32_t index = (x + y) % entries;
                const std::uint32_t bit = x * sample.bitsPerPixel;  // leftmost pixel in high bits
                row[bit / 8] |=
                    static_cast<std::uint8_t>(index << (8 - sample.bitsPerPixel - bit % 8));
            } else {
                const std::uint32_t at = x * sample.bitsPerPixel / 8;
                row[at] = static_cast<std::uint8_t>(40 * x);
                row[at + 1] = static_cast<std::uint8_t>(60 * y);
                row[at + 2] = static_cast<std::uint8_t>(200 - 20 * (x + y));
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
}

// File header with its size and pixel offset filled in, the 40-byte info header, the colour
// table and the pixel rows.
std::vector<std::uint8_t> BuildSample(const Sample& sample) {
    const std::uint32_t tableBytes = 4 * TableEntries(sample);
    const std::uint32_t pixelBytes = RowBytes(sample) * Rows(sample);
    const std::uint32_t pixelOffset = kFileHeaderBytes + kInfoHeaderBytes + tableBytes;
    std::vector<std::uint8_t> out{'B', 'M'};
    PutU32(out, pixelOffset + pixelBytes);
    PutU32(out, 0);  // reserved
    PutU32(out, pixelOffset);
    PutU32(out, kInfoHeaderBytes);
    PutU32(out, static_cast<std::uint32_t>(sample.width));
    PutU32(out, static_cast<std::uint32_t>(sample.height));
    PutU16(out, 1);  // planes
    PutU16(out, sample.bitsPerPixel);
    PutU32(out, 0);  // uncompressed
    PutU32(out, pixelBytes);
    PutU32(out, 2835);  // 72 dots per inch, both ways
    PutU32(out, 2835);
    PutU32(out, sample.colorsUsed);
    PutU32(out, 0);  // important colours: all
    PutColorTable(out, TableEntries(sample));
    PutPixels(out, sample);
    return out;
}

bool WriteSample(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

}  // namespace
}  // namespace zarkelon::tools

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    for (const auto& sample : zarkelon::tools::kSamples) {
        if (!zarkelon::tools::WriteSample(folder / sample.fileName,
                                          zarkelon::tools::BuildSample(sample))) {
            std::fprintf(stderr, "cannot write %s\n", (folder / sample.fileName).c_str());
            return 1;
        }
    }
    return 0;
}
