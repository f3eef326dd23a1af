// The pictures drawn at build time read back as 8-bit, 256-colour pictures.
#include "pictures/picture_files.h"

#include <gtest/gtest.h>

#include <string>

#include "pictures/dib.h"
#include "pictures/picture_placement.h"

namespace zarkelon {
namespace {

TEST(PictureFilesTest, AllSixReadAsNarrow256ColourPictures) {
    for (std::string_view name : kPictureFileNames) {
        const CDib dib(std::string(ZARKELON_PICTURE_DIR) + "/" + std::string(name));
        ASSERT_TRUE(dib.IsValid()) << name;
        EXPECT_EQ(dib.GetBitsPerPixel(), 8) << name;
        EXPECT_EQ(dib.NumColors(), 256u) << name;
        EXPECT_EQ(dib.GetWidth(), 180) << name;
        EXPECT_EQ(dib.GetHeight(), 250) << name;  // bottom-up rows
        // Drawn at x = 680 on the 800-wide page, the picture must end inside it.
        const PictureRect at = ScreenPicturePlacement(680, dib.GetWidth(), dib.GetHeight(), false);
        EXPECT_LE(at.x + at.w, 800) << name;
    }
}

}  // namespace
}  // namespace zarkelon
