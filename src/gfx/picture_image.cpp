// Turns a device-independent bitmap seen in place into a Qt image.
#include "gfx/picture_image.h"

#include <cstdint>

namespace zarkelon {

namespace {

bool IsPaletteDepth(int bitsPerPixel) {
    return bitsPerPixel == 1 || bitsPerPixel == 4 || bitsPerPixel == 8;
}

// The palette index of pixel x in a stored row of 1, 4 or 8 bits per pixel; the leftmost
// pixel sits in the high bits of a byte.
std::uint8_t IndexAt(const std::uint8_t* row, int x, int bitsPerPixel) {
    const int perByte = 8 / bitsPerPixel;
    const std::uint8_t byte = row[x / perByte];
    const int shift = 8 - bitsPerPixel * (x % perByte + 1);
    return static_cast<std::uint8_t>((byte >> shift) & ((1 << bitsPerPixel) - 1));
}

// The stored row that shows as row y from the top: rows run from the bottom of the picture up,
// unless the picture is stored top-down.
const std::uint8_t* StoredRow(const PictureView& p, std::int64_t rowBytes, int y) {
    return p.bits.data() + (p.topDown ? y : p.height - 1 - y) * rowBytes;
}

// Palette pictures are looked up into direct colour at once: the painter would otherwise
// convert an indexed image on every stretched draw, and the page draws on every paint.
QImage IndexedImage(const PictureView& p, std::int64_t rowBytes) {
    QImage image(p.width, p.height, QImage::Format_RGB32);
    if (image.isNull()) return image;
    QRgb colours[256];
    for (std::size_t i = 0; i < 256; ++i) {
        const Rgb& c = p.palette[i];
        colours[i] = qRgb(c.r, c.g, c.b);
    }
    for (int y = 0; y < p.height; ++y) {
        const std::uint8_t* row = StoredRow(p, rowBytes, y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        if (p.bitsPerPixel == 8) {
            for (int x = 0; x < p.width; ++x) out[x] = colours[row[x]];
        } else {
            for (int x = 0; x < p.width; ++x) out[x] = colours[IndexAt(row, x, p.bitsPerPixel)];
        }
    }
    return image;
}

QImage DirectImage(const PictureView& p, std::int64_t rowBytes) {
    QImage image(p.width, p.height, QImage::Format_RGB32);
    if (image.isNull()) return image;
    for (int y = 0; y < p.height; ++y) {
        const std::uint8_t* row = StoredRow(p, rowBytes, y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < p.width; ++x) {
            const std::uint8_t* px = row + 3 * x;  // blue, green, red
            out[x] = qRgb(px[2], px[1], px[0]);
        }
    }
    return image;
}

}  // namespace

QImage PictureToImage(const PictureView& p) {
    if (p.width <= 0 || p.height <= 0) return {};
    if (!IsDrawnPictureDepth(p.bitsPerPixel)) return {};
    const std::int64_t rowBytes = PictureRowBytes(p.width, p.bitsPerPixel);
    if (rowBytes * p.height > static_cast<std::int64_t>(p.bits.size())) return {};
    return IsPaletteDepth(p.bitsPerPixel) ? IndexedImage(p, rowBytes) : DirectImage(p, rowBytes);
}

}  // namespace zarkelon
