// CDib: a device-independent bitmap read whole from a BMP file, and its 256-entry palette.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zarkelon {

// How reading a picture ended. Only kValid pictures are drawn.
enum class DibStatus {
    kValid,           // read and checked
    kAbsent,          // no file under the name; nothing to tell the user
    kNotBitmap,       // the first two bytes are not "BM"; the caller shows kNotBitmapMessage
    kInvalid,         // a BMP signature, but a picture this reader does not handle (see CDib)
    kNotRegularFile,  // a folder, a FIFO, a device or a socket: refused by its type, unopened
    kUnreadable,      // the name exists but the file could not be opened or read through
};

inline constexpr std::string_view kNotBitmapMessage = "This isn't a bitmap file!";

// One palette entry, 0 to 255 per channel.
struct PaletteColor {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const PaletteColor&) const = default;
};
using PicturePalette = std::array<PaletteColor, 256>;

// The colour count of a picture by its info header: colorsUsed when it is not 0, else
// 2, 16 or 256 for 1, 4 or 8 bits per pixel and 0 for 16, 24 or 32. No value for any
// other depth with colorsUsed 0 (no count is defined for it). Counts over 256 are
// returned as they are; the reader refuses them.
std::optional<std::uint32_t> ColorCountFor(std::uint16_t bitsPerPixel, std::uint32_t colorsUsed);

// A picture read from one BMP file. The 14-byte file header is checked for its "BM"
// signature and dropped; the rest of the file (info header, colour table, pixel rows) is
// kept in one owned block, and the colour table and pixels are offsets into it: the
// colour table starts right after the info header, the pixels right after the colour
// table (the file header's pixel offset is not consulted, as in an ordinary BMP file).
// The block's start is the packed form a bitmap-drawing call takes.
//
// A picture is kValid only when everything it announces lies inside the block:
//   - the info header is a Windows info header (40 to 124 bytes) and fits the block;
//   - width > 0, height ≠ 0 (negative: rows stored top-down), neither over kMaxSide pixels;
//   - 1, 4, 8, 16, 24 or 32 bits per pixel, uncompressed;
//   - a colour count (ColorCountFor) of at most 256, whose table fits the block;
//   - |height| rows of ((width × bits + 31) / 32) × 4 bytes after the table.
// When the header's colorsUsed is 0 the reader writes the colour count into it. All
// accessors are safe on a picture that is not valid: sizes are 0, spans empty.
//
// A valid picture takes a serial number when it is read: unique in the process, never reused,
// so that whoever converts the picture for drawing may keep the result under it. A copy shows
// the same pixels and keeps the number; a picture that is not valid has 0.
class CDib {
public:
    static constexpr std::size_t kMaxPathLength = 255;  // bytes
    static constexpr std::size_t kFileHeaderSize = 14;
    static constexpr std::uint64_t kMaxFileSize = 256ull << 20;
    // The widest and tallest picture taken: the page draws each picture as an image of 4 bytes
    // a pixel, 64 MiB at this size.
    static constexpr std::int32_t kMaxSide = 4096;

    // Reads the file at path at once, following symbolic links. Only a regular file is
    // opened: anything else is kNotRegularFile, so that no open blocks and no device is read.
    // A path over kMaxPathLength bytes, or a file over kMaxFileSize bytes (told by its size,
    // before a byte is read), is refused as kInvalid.
    explicit CDib(std::string_view path);

    // The same checks on the bytes of a whole file, held in memory (path stays empty).
    static CDib FromFileBytes(std::span<const std::uint8_t> file);

    const std::string& GetPath() const { return path; }
    DibStatus GetStatus() const { return status; }
    bool IsValid() const { return status == DibStatus::kValid; }
    bool IsNotBitmap() const { return status == DibStatus::kNotBitmap; }
    std::uint64_t GetSerial() const { return serial; }

    std::int32_t GetWidth() const { return width; }
    std::int32_t GetHeight() const { return height; }  // negative for top-down rows
    std::uint16_t GetBitsPerPixel() const { return bitsPerPixel; }
    std::uint32_t NumColors() const { return colorCount; }

    // Offsets into the block (the info header is at 0).
    std::size_t GetColorTableOffset() const { return colorTable; }
    std::size_t GetBitsOffset() const { return bits; }

    // Info header and colour table, then pixel rows (each row padded to 4 bytes, the
    // bottom row first unless the height is negative). Empty unless valid. The views
    // live as long as the picture.
    std::span<const std::uint8_t> GetBitmapInfo() const;
    std::span<const std::uint8_t> GetColorTable() const;  // 4 bytes per entry: B, G, R, 0
    std::span<const std::uint8_t> GetBits() const;

private:
    CDib() = default;
    void ReadFile();
    void Load(std::vector<std::uint8_t> file);
    bool CheckBlock();

    std::string path;
    DibStatus status = DibStatus::kAbsent;
    std::uint64_t serial = 0;
    std::vector<std::uint8_t> block;  // the file after its 14-byte file header
    std::size_t header = 0;           // offset of the info header: always 0
    std::size_t colorTable = 0;       // header + the header's size field
    std::size_t bits = 0;             // colorTable + 4 × colorCount
    std::size_t bitsSize = 0;         // bytes of pixel rows, padding included
    std::uint32_t colorCount = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint16_t bitsPerPixel = 0;
};

// The palette for drawing a picture: entry i takes colour-table entry i for
// i < NumColors(); every other entry, and all of them for an invalid picture, is black.
PicturePalette MakePicturePalette(const CDib& dib);

}  // namespace zarkelon
