// Reading pictures from their bytes: offsets, colour counts, palette, and the pictures the
// reader refuses.
#include "pictures/dib.h"

#include <gtest/gtest.h>

#include <climits>

#include "bmp_builder.h"

namespace zarkelon {
namespace {

using bmptest::BmpLayout;
using bmptest::BuildBmp;
using bmptest::GreyTable;

// Offsets count from the start of the info header, not of the file: 40 header bytes and 256
// entries of 4 bytes put the first row at 40 + 1024 = 1064.
TEST(DibTest, EightBitWithoutColorsUsedHas256ColorsAndPixelsAfterTheTable) {
    BmpLayout layout;  // 3 × 2, rows of 4 bytes
    layout.colorTable = GreyTable(256);
    layout.pixels = {1, 2, 3, 0, 4, 5, 6, 0};
    const CDib dib = CDib::FromFileBytes(BuildBmp(layout));
    ASSERT_TRUE(dib.IsValid());
    EXPECT_EQ(dib.NumColors(), 256u);
    EXPECT_EQ(dib.GetColorTableOffset(), 40u);
    EXPECT_EQ(dib.GetBitsOffset(), 40u + 1024u);
    EXPECT_EQ(dib.GetWidth(), 3);
    EXPECT_EQ(dib.GetHeight(), 2);
    EXPECT_EQ(dib.GetBitsPerPixel(), 8);
    // The fourth byte of each row is padding and stays in the bits, so callers must step by the
    // padded row length (4), not by the width (3).
    EXPECT_EQ(std::vector<std::uint8_t>(dib.GetBits().begin(), dib.GetBits().end()), layout.pixels);
    // The colour count is written back into the header's colours-used field.
    const auto info = dib.GetBitmapInfo();
    ASSERT_EQ(info.size(), 40u + 1024u);
    // The field is four little-endian bytes at offset 32 of the header. 256 is stored as 0, 1, 0,
    // 0, and the second byte shifted by 8 gives the count back.
    EXPECT_EQ(info[32] | info[33] << 8 | info[34] << 16 | info[35] << 24, 256);
    EXPECT_EQ(MakePicturePalette(dib)[200], (PaletteColor{200, 200, 200}));
}

TEST(DibTest, TwentyFourBitHasNoColorTableAndABlackPalette) {
    BmpLayout layout;
    layout.width = 2;
    layout.bitsPerPixel = 24;
    layout.pixels.assign(2 * 8, 0xAB);  // rows of 6 bytes padded to 8
    const CDib dib = CDib::FromFileBytes(BuildBmp(layout));
    ASSERT_TRUE(dib.IsValid());
    EXPECT_EQ(dib.NumColors(), 0u);
    // With no colour table the rows follow the 40-byte header directly.
    EXPECT_EQ(dib.GetBitsOffset(), 40u);
    EXPECT_TRUE(dib.GetColorTable().empty());
    EXPECT_EQ(dib.GetBits().size(), 16u);
    for (const PaletteColor& color : MakePicturePalette(dib)) {
        EXPECT_EQ(color, PaletteColor{});
    }
}

// Each table entry holds blue, green, red and a fourth byte that is not a colour. The 99s stand in
// that fourth place, so a palette read one byte off would show them.
TEST(DibTest, PaletteTakesRedGreenBlueFromBlueGreenRedEntries) {
    BmpLayout layout;
    layout.bitsPerPixel = 4;
    layout.colorsUsed = 2;
    layout.colorTable = {10, 20, 30, 99, 1, 2, 3, 99};
    // Three 4-bit pixels take 12 bits, so 2 bytes, padded to a row of 4.
    layout.pixels.assign(2 * 4, 0x01);
    const CDib dib = CDib::FromFileBytes(BuildBmp(layout));
    ASSERT_TRUE(dib.IsValid());
    EXPECT_EQ(dib.NumColors(), 2u);
    // The stored count of 2 wins over the 16 colours of the depth: 40 + 2 × 4 = 48.
    EXPECT_EQ(dib.GetBitsOffset(), 48u);
    const PicturePalette palette = MakePicturePalette(dib);
    EXPECT_EQ(palette[0], (PaletteColor{30, 20, 10}));
    EXPECT_EQ(palette[1], (PaletteColor{3, 2, 1}));
    // Entries past the colour count keep the default colour, so a pixel value without a table
    // entry still finds one in the palette.
    EXPECT_EQ(palette[2], PaletteColor{});
    EXPECT_EQ(palette[255], PaletteColor{});
}

// A stored count other than zero is taken as it is, even at 24 bits. Zero means the full range of
// the depth up to 8 bits (2, 16, 256) and no table at 16 and 32. No value marks a depth that is
// not supported, which differs from a count of 0.
TEST(DibTest, ColorCountRules) {
    EXPECT_EQ(ColorCountFor(1, 0), 2u);
    EXPECT_EQ(ColorCountFor(4, 0), 16u);
    EXPECT_EQ(ColorCountFor(8, 0), 256u);
    EXPECT_EQ(ColorCountFor(16, 0), 0u);
    EXPECT_EQ(ColorCountFor(32, 0), 0u);
    EXPECT_EQ(ColorCountFor(8, 17), 17u);
    EXPECT_EQ(ColorCountFor(24, 5), 5u);
    EXPECT_EQ(ColorCountFor(2, 0), std::nullopt);
    EXPECT_EQ(ColorCountFor(0, 0), std::nullopt);
}

// The pixel bytes here end with the last row, so a bounds check that is off by one would refuse
// these pictures.
TEST(DibTest, ExactFitsAreAccepted) {
    BmpLayout topDown;  // top-down rows count by the height's magnitude
    topDown.height = -2;
    topDown.colorsUsed = 1;
    topDown.colorTable = GreyTable(1);
    topDown.pixels.assign(8, 0);
    EXPECT_TRUE(CDib::FromFileBytes(BuildBmp(topDown)).IsValid());

    BmpLayout longHeader;  // a later, longer info header moves the colour table along
    longHeader.headerSize = 124;
    longHeader.bitsPerPixel = 1;
    longHeader.colorTable = GreyTable(2);
    longHeader.pixels.assign(8, 0);
    const CDib dib = CDib::FromFileBytes(BuildBmp(longHeader));
    ASSERT_TRUE(dib.IsValid());
    EXPECT_EQ(dib.GetColorTableOffset(), 124u);
    // The table of two 4-byte entries starts at 124, so the rows start at 124 + 8 = 132.
    EXPECT_EQ(dib.GetBitsOffset(), 132u);
}

// A 1-bit picture of the given size with every row present: only its size can refuse it.
BmpLayout OneBit(std::int32_t width, std::int32_t height) {
    BmpLayout layout;
    layout.width = width;
    layout.height = height;
    layout.bitsPerPixel = 1;
    layout.colorTable = GreyTable(2);
    // A top-down picture has a negative height; cast without the sign change it would ask for an
    // enormous number of rows.
    const std::size_t rows = static_cast<std::size_t>(height < 0 ? -height : height);
    // Rows are rounded up to whole 32-bit words: a width of 4097 gives 4128 / 32 = 129 words, or
    // 516 bytes.
    layout.pixels.assign(static_cast<std::size_t>((width + 31) / 32 * 4) * rows, 0x5A);
    return layout;
}

// The limit holds for each side on its own and for the height's magnitude: 20000 × 20 has far
// fewer pixels than 4096 × 4096 and is still refused.
TEST(DibTest, PicturesUpTo4096PixelsEachWayAreTakenLargerOnesAreRefused) {
    const struct {
        std::int32_t width;
        std::int32_t height;
        DibStatus status;
    } cases[] = {
        {4096, 4096, DibStatus::kValid},  {4096, -4096, DibStatus::kValid},
        {4097, 1, DibStatus::kInvalid},   {1, 4097, DibStatus::kInvalid},
        {1, -4097, DibStatus::kInvalid},  {4097, 4097, DibStatus::kInvalid},
        {20000, 20, DibStatus::kInvalid},
    };
    for (const auto& c : cases) {
        const CDib dib = CDib::FromFileBytes(BuildBmp(OneBit(c.width, c.height)));
        EXPECT_EQ(dib.GetStatus(), c.status) << c.width << " x " << c.height;
        EXPECT_EQ(dib.GetBits().empty(), c.status != DibStatus::kValid);
    }
}

// The serial stands for one reading, not for the content: equal bytes read twice differ, while a
// copy keeps its number. Zero is left to refused pictures, so it can mean that there is no
// picture.
TEST(DibTest, EachValidPictureTakesItsOwnSerialNumberInvalidOnesNone) {
    BmpLayout layout;
    layout.colorTable = GreyTable(256);
    layout.pixels.assign(8, 1);
    const std::vector<std::uint8_t> bytes = BuildBmp(layout);
    const CDib first = CDib::FromFileBytes(bytes);
    const CDib second = CDib::FromFileBytes(bytes);  // the same bytes read again
    EXPECT_NE(first.GetSerial(), 0u);
    EXPECT_NE(second.GetSerial(), 0u);
    EXPECT_NE(first.GetSerial(), second.GetSerial());
    const CDib copy = first;  // the same pixels: the same serial
    EXPECT_EQ(copy.GetSerial(), first.GetSerial());
    const std::vector<std::uint8_t> text{'h', 'i'};
    EXPECT_EQ(CDib::FromFileBytes(text).GetSerial(), 0u);
    layout.height = 3;  // more rows than stored
    // Three rows need 12 bytes and 8 are stored, so the signature is right but the picture is
    // refused.
    EXPECT_EQ(CDib::FromFileBytes(BuildBmp(layout)).GetSerial(), 0u);
}

struct BrokenCase {
    const char* what;
    BmpLayout layout;
    std::size_t cut = 0;  // bytes dropped from the end of the built file
};

// A picture every case starts from: 3 × 2 at 8 bits, 256 grey entries, two 4-byte rows.
BmpLayout Good() {
    BmpLayout layout;
    layout.colorTable = GreyTable(256);
    layout.pixels.assign(8, 7);
    return layout;
}

// Each case gets a fresh good picture with its change applied at once, so cases cannot affect each
// other and a lambda may capture a loop variable by reference.
BmpLayout With(auto change) {
    BmpLayout layout = Good();
    change(layout);
    return layout;
}

// The signature is left whole in these files, so the answer must be kInvalid and not kNotBitmap.
TEST(DibTest, RefusesBrokenFiles) {
    std::vector<BrokenCase> cases;
    for (std::uint16_t depth : {0, 2, 3, 5, 6, 7, 12, 64}) {
        cases.push_back(
            {"depth without a colour count", With([&](BmpLayout& s) { s.bitsPerPixel = depth; })});
    }
    // The table really holds 257 entries, so the count itself is the cause and not a lack of
    // bytes.
    cases.push_back({"257 colours", With([](BmpLayout& s) {
                         s.colorsUsed = 257;
                         s.colorTable = GreyTable(257);
                     })});
    // In 32-bit arithmetic 40 + 4 × 0xFFFFFFFF wraps to 36, which would look as if the table
    // fitted the file.
    cases.push_back(
        {"colour count near 2^32", With([](BmpLayout& s) { s.colorsUsed = 0xFFFFFFFF; })});
    // Dropping the 8 pixel bytes, the 1024 table bytes and 20 more leaves half of the 40-byte
    // header.
    cases.push_back({"block shorter than the info header", Good(), 8 + 1024 + 20});
    cases.push_back({"colour table cut short", Good(), 8 + 4});
    // The missing byte is padding, not a pixel: rows must be stored at their full 4 bytes, the
    // last one included.
    cases.push_back({"last row one byte short (padding counts)", Good(), 1});
    cases.push_back({"top-down rows missing", With([](BmpLayout& s) { s.height = -3; })});
    cases.push_back({"more rows than stored", With([](BmpLayout& s) { s.height = 3; })});
    // These sizes lie below 40 or above 124, with 39 and 125 just past the ends; the last would
    // wrap round when offsets are added in 32 bits.
    for (std::uint32_t size : {0u, 12u, 39u, 125u, 4096u, 0xFFFFFFF0u}) {
        cases.push_back({"header size", With([&](BmpLayout& s) { s.headerSize = size; })});
    }
    // The 88 extra bytes are 128 - 40, so the file is long enough even for this header, and its
    // size alone must refuse it.
    cases.push_back({"unknown header longer than 124 bytes, bytes present", With([](BmpLayout& s) {
                         s.headerSize = 128;
                         s.pixels.assign(8 + 88, 7);
                     })});
    cases.push_back({"zero width", With([](BmpLayout& s) { s.width = 0; })});
    cases.push_back({"negative width", With([](BmpLayout& s) { s.width = -3; })});
    cases.push_back({"zero height", With([](BmpLayout& s) { s.height = 0; })});
    // The magnitude of INT_MIN does not fit an int, so negating it as an int would overflow.
    cases.push_back({"most negative height", With([](BmpLayout& s) { s.height = INT_MIN; })});
    // Rows of 4 × (2^31 - 1) bytes, 2^31 - 1 of them, come to 2^64 - 2^34 + 4 bytes, beyond a
    // signed 64-bit number.
    cases.push_back({"pixel size beyond 64 bits", With([](BmpLayout& s) {
                         s.width = INT_MAX;
                         s.height = INT_MAX;
                         s.bitsPerPixel = 32;
                         s.colorTable.clear();
                     })});
    cases.push_back({"run-length compressed", With([](BmpLayout& s) { s.compression = 1; })});
    cases.push_back({"signature only", Good(), BuildBmp(Good()).size() - 2});
    for (const BrokenCase& c : cases) {
        std::vector<std::uint8_t> bytes = BuildBmp(c.layout);
        // The cut is made after building, so the headers still promise the full content.
        bytes.resize(bytes.size() - c.cut);
        const CDib dib = CDib::FromFileBytes(bytes);
        EXPECT_EQ(dib.GetStatus(), DibStatus::kInvalid) << c.what;
        // A refused picture must show nothing of what was parsed before the refusal: sizes,
        // colours and bytes are all empty.
        EXPECT_EQ(dib.GetWidth(), 0) << c.what;
        EXPECT_EQ(dib.NumColors(), 0u) << c.what;
        EXPECT_TRUE(dib.GetBits().empty()) << c.what;
        EXPECT_TRUE(dib.GetBitmapInfo().empty()) << c.what;
    }
}

}  // namespace
}  // namespace zarkelon
