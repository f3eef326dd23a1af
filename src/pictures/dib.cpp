// Reading and checking BMP pictures, and their drawing palette.
#include "pictures/dib.h"

#include <atomic>
#include <cerrno>
#include <utility>

#include "platform/posix_file.h"
#include "platform/system_reason.h"

namespace zarkelon {
namespace {

// Info header fields (the Windows info header and its later, longer versions).
constexpr std::size_t kSizeField = 0;
constexpr std::size_t kWidthField = 4;
constexpr std::size_t kHeightField = 8;
constexpr std::size_t kBitCountField = 14;
constexpr std::size_t kCompressionField = 16;
constexpr std::size_t kColorsUsedField = 32;
constexpr std::uint32_t kMinInfoHeaderSize = 40;
constexpr std::uint32_t kMaxInfoHeaderSize = 124;
constexpr std::uint32_t kUncompressed = 0;
constexpr std::uint32_t kMaxColors = 256;

std::uint32_t ReadU32(std::span<const std::uint8_t> b, std::size_t at) {
    return std::uint32_t{b[at]} | std::uint32_t{b[at + 1]} << 8 | std::uint32_t{b[at + 2]} << 16 |
           std::uint32_t{b[at + 3]} << 24;
}

std::uint16_t ReadU16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

void WriteU32(std::span<std::uint8_t> b, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        b[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

bool IsSupportedDepth(std::uint16_t bitsPerPixel) {
    switch (bitsPerPixel) {
        case 1:
        case 4:
        case 8:
        case 16:
        case 24:
        case 32:
            return true;
        default:
            return false;
    }
}

// a × b, or no value when the product does not fit 64 bits.
std::optional<std::uint64_t> CheckedMul(std::uint64_t a, std::uint64_t b) {
    std::uint64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) {
        return std::nullopt;
    }
    return product;
}

// Bytes of one pixel row, padded to a multiple of 4. Fits: width < 2^31, bits ≤ 32.
std::uint64_t RowBytes(std::uint32_t width, std::uint16_t bitsPerPixel) {
    return (std::uint64_t{width} * bitsPerPixel + 31) / 32 * 4;
}

// What an info header announces, once it is known to fit the block it heads.
struct BlockLayout {
    std::uint32_t headerSize = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint16_t bitsPerPixel = 0;
    std::uint32_t colorsUsed = 0;
    std::uint32_t colorCount = 0;
    std::uint64_t pixelBytes = 0;
};

// Checks that the header, the colour table and the pixel rows lie inside the block. The
// size arithmetic is in 64 bits, the one product that could overflow it checked.
std::optional<BlockLayout> MeasureBlock(std::span<const std::uint8_t> b) {
    if (b.size() < kMinInfoHeaderSize) {
        return std::nullopt;
    }
    BlockLayout l;
    l.headerSize = ReadU32(b, kSizeField);
    l.width = static_cast<std::int32_t>(ReadU32(b, kWidthField));
    l.height = static_cast<std::int32_t>(ReadU32(b, kHeightField));
    l.bitsPerPixel = ReadU16(b, kBitCountField);
    l.colorsUsed = ReadU32(b, kColorsUsedField);
    const std::uint64_t rows = l.height < 0 ? -std::int64_t{l.height} : std::int64_t{l.height};
    if (l.headerSize < kMinInfoHeaderSize || l.headerSize > kMaxInfoHeaderSize ||
        l.headerSize > b.size() || l.width <= 0 || l.width > CDib::kMaxSide || rows == 0 ||
        rows > CDib::kMaxSide || !IsSupportedDepth(l.bitsPerPixel) ||
        ReadU32(b, kCompressionField) != kUncompressed) {
        return std::nullopt;
    }
    const std::optional<std::uint32_t> count = ColorCountFor(l.bitsPerPixel, l.colorsUsed);
    if (!count || *count > kMaxColors) {
        return std::nullopt;
    }
    l.colorCount = *count;
    const std::uint64_t tableEnd = std::uint64_t{l.headerSize} + 4ull * l.colorCount;
    const std::optional<std::uint64_t> pixelBytes =
        CheckedMul(RowBytes(static_cast<std::uint32_t>(l.width), l.bitsPerPixel), rows);
    if (!pixelBytes || tableEnd > b.size() || *pixelBytes > b.size() - tableEnd) {
        return std::nullopt;
    }
    l.pixelBytes = *pixelBytes;
    return l;
}

// The next picture's serial number; 0 is never handed out.
std::uint64_t NextSerial() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

// How a refused open is told: a name that leads nowhere is simply absent.
DibStatus StatusOfRefusal(const std::string& reason) {
    if (reason == kNotRegularFile) return DibStatus::kNotRegularFile;
    if (reason == SystemReason(ENOENT) || reason == SystemReason(ENOTDIR)) {
        return DibStatus::kAbsent;
    }
    return DibStatus::kUnreadable;
}

}  // namespace

std::optional<std::uint32_t> ColorCountFor(std::uint16_t bitsPerPixel, std::uint32_t colorsUsed) {
    if (colorsUsed != 0) {
        return colorsUsed;
    }
    switch (bitsPerPixel) {
        case 1:
            return 2;
        case 4:
            return 16;
        case 8:
            return 256;
        case 16:
        case 24:
        case 32:
            return 0;
        default:
            return std::nullopt;
    }
}

CDib::CDib(std::string_view filePath) {
    if (filePath.size() > kMaxPathLength) {
        status = DibStatus::kInvalid;
        return;
    }
    path = filePath;
    ReadFile();
}

CDib CDib::FromFileBytes(std::span<const std::uint8_t> file) {
    CDib dib;
    dib.Load(std::vector<std::uint8_t>(file.begin(), file.end()));
    return dib;
}

// The whole file is read into memory once, its size known before the first byte.
void CDib::ReadFile() {
    std::string reason;
    std::optional<RegularFile> file = OpenRegularFile(path, reason);
    if (!file) {
        status = StatusOfRefusal(reason);
        return;
    }
    if (file->size > kMaxFileSize) {
        status = DibStatus::kInvalid;
        return;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file->size));
    // A file cut short while it is read could not be read through.
    if (!ReadFull(file->fd.Get(), bytes.data(), bytes.size())) {
        status = DibStatus::kUnreadable;
        return;
    }
    Load(std::move(bytes));
}

// The file header comes off the bytes in place, so a picture never needs two copies of itself.
void CDib::Load(std::vector<std::uint8_t> file) {
    if (file.size() < 2 || file[0] != 'B' || file[1] != 'M') {
        status = DibStatus::kNotBitmap;
        return;
    }
    if (file.size() < kFileHeaderSize || file.size() > kMaxFileSize) {
        status = DibStatus::kInvalid;
        return;
    }
    file.erase(file.begin(), file.begin() + kFileHeaderSize);
    block = std::move(file);
    if (CheckBlock()) {
        status = DibStatus::kValid;
        serial = NextSerial();
        return;
    }
    std::string keptPath = std::move(path);
    *this = CDib();
    path = std::move(keptPath);
    status = DibStatus::kInvalid;
}

// Sets the offsets from the block's info header, or leaves everything as it was when
// the block does not hold what the header announces.
bool CDib::CheckBlock() {
    const std::optional<BlockLayout> layout = MeasureBlock(block);
    if (!layout) {
        return false;
    }
    if (layout->colorsUsed == 0) {
        WriteU32(block, header + kColorsUsedField, layout->colorCount);
    }
    colorTable = header + layout->headerSize;
    colorCount = layout->colorCount;
    bits = colorTable + 4 * std::size_t{colorCount};
    bitsSize = static_cast<std::size_t>(layout->pixelBytes);
    width = layout->width;
    height = layout->height;
    bitsPerPixel = layout->bitsPerPixel;
    return true;
}

std::span<const std::uint8_t> CDib::GetBitmapInfo() const {
    if (!IsValid()) {
        return {};
    }
    return std::span<const std::uint8_t>(block).subspan(header, bits - header);
}

std::span<const std::uint8_t> CDib::GetColorTable() const {
    if (!IsValid()) {
        return {};
    }
    return std::span<const std::uint8_t>(block).subspan(colorTable, bits - colorTable);
}

std::span<const std::uint8_t> CDib::GetBits() const {
    if (!IsValid()) {
        return {};
    }
    return std::span<const std::uint8_t>(block).subspan(bits, bitsSize);
}

PicturePalette MakePicturePalette(const CDib& dib) {
    PicturePalette palette{};
    const std::span<const std::uint8_t> table = dib.GetColorTable();
    for (std::size_t i = 0; i < dib.NumColors() && 4 * i + 3 < table.size(); ++i) {
        palette[i] = PaletteColor{table[4 * i + 2], table[4 * i + 1], table[4 * i]};
    }
    return palette;
}

}  // namespace zarkelon
