// Fuzz target: any byte string read as a picture file must be refused or read in bounds.
#include <cstddef>
#include <cstdint>
#include <span>

#include "pictures/dib.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const zarkelon::CDib dib = zarkelon::CDib::FromFileBytes(std::span(data, size));
    unsigned sum = 0;
    for (const std::uint8_t byte : dib.GetBitmapInfo()) {
        sum += byte;
    }
    for (const std::uint8_t byte : dib.GetBits()) {
        sum += byte;
    }
    for (const zarkelon::PaletteColor& color : zarkelon::MakePicturePalette(dib)) {
        sum += color.red + color.green + color.blue;
    }
    if (dib.IsValid() && (dib.GetWidth() <= 0 || dib.GetHeight() == 0 || dib.NumColors() > 256)) {
        __builtin_trap();
    }
    // Keeps the reads from being optimised away.
    volatile unsigned sink = sum;
    (void)sink;
    return 0;
}
