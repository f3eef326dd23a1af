// What the program tells about pictures it cannot draw: one reason per status, and the
// export's warnings for exactly the pictures of the drawn job's pair.
#include "pictures/picture_notice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "bmp_builder.h"
#include "pictures/picture_set.h"
#include "scratch_folder.h"

namespace zarkelon {
namespace {

namespace fs = std::filesystem;

// The set drops equal texts, so five entries at the end prove that no two refusals share a reason.
TEST(PictureNoticeTest, EveryRefusalHasItsOwnReasonAndAValidPictureNone) {
    EXPECT_TRUE(PictureRefusalReason(DibStatus::kValid).empty());
    std::set<std::string_view> reasons;
    for (DibStatus status : {DibStatus::kAbsent, DibStatus::kNotBitmap, DibStatus::kInvalid,
                             DibStatus::kNotRegularFile, DibStatus::kUnreadable}) {
        EXPECT_FALSE(PictureRefusalReason(status).empty());
        reasons.insert(PictureRefusalReason(status));
    }
    EXPECT_EQ(reasons.size(), 5u);
    EXPECT_EQ(NotRegularPictureMessage("/opt/z/BMP/mat,edge256.bmp"),
              "Рисунок «/opt/z/BMP/mat,edge256.bmp» не является обычным файлом.");
}

TEST(PictureNoticeTest, WarningsNameThePicturesOfTheDrawnPairOnly) {
    const testing::ScratchFolder scratch("zarkelon-picture-notice");
    const fs::path& dir = scratch.Path();
    // Middle: a good one and one of 32 bits per pixel, which reads but is not drawn. Edge: a
    // folder and a text file. Corner: missing and too wide.
    bmptest::BmpLayout good;
    good.colorTable = bmptest::GreyTable(256);
    good.pixels.assign(8, 1);
    bmptest::WriteFile(dir / "floor,middle256.bmp", bmptest::BuildBmp(good));
    // At 32 bits a row of 3 pixels takes 12 bytes and needs no table, so the file is complete and
    // its depth is what keeps it from being drawn.
    bmptest::BmpLayout direct;
    direct.bitsPerPixel = 32;
    direct.pixels.assign(2 * 12, 1);
    bmptest::WriteFile(dir / "mat,middle256.bmp", bmptest::BuildBmp(direct));
    fs::create_directory(dir / "floor,edge256.bmp");
    bmptest::WriteFile(dir / "mat,edge256.bmp", {'t', 'e', 'x', 't'});
    bmptest::BmpLayout wide = good;
    // 5000 is past the limit of 4096. At 8 bits it is also a multiple of 4, so two rows of 5000
    // bytes need no padding and no byte is missing.
    wide.width = 5000;
    wide.pixels.assign(2 * 5000, 1);
    bmptest::WriteFile(dir / "mat,corner256.bmp", bmptest::BuildBmp(wide));
    const PictureSet set(dir);

    // Builds the whole expected line, with the full path of the file, so the tests below compare
    // complete texts and not fragments.
    const auto line = [&dir](const char* name, std::string_view reason) {
        return "zarkelon: предупреждение: рисунок «" + (dir / name).string() +
               "» не выведен: " + std::string(reason);
    };
    // The good floor picture of this pair gets no line. The 32-bit one gets the same text as the
    // too wide corner picture below.
    const std::vector<std::string> middle{
        line("mat,middle256.bmp",
             "рисунок BMP такого вида не поддерживается или больше 4096 × 4096 точек"),
    };
    const std::vector<std::string> edge{
        line("floor,edge256.bmp", "не является обычным файлом"),
        line("mat,edge256.bmp", "не является файлом BMP"),
    };
    // The floor picture of the corner was never written, so it is told as not found. Within a pair
    // the floor line comes before the mat line.
    const std::vector<std::string> corner{
        line("floor,corner256.bmp", "файл не найден"),
        line("mat,corner256.bmp",
             "рисунок BMP такого вида не поддерживается или больше 4096 × 4096 точек"),
    };
    // Both corner positions share one pair of pictures. Without the pyramid view, or with no
    // position, no picture is drawn, so nothing is told even though the edge pair is broken.
    const struct {
        ColumnPosition position;
        bool pyramid;
        std::vector<std::string> expected;
    } cases[] = {
        {kPositionMiddle, true, middle}, {kPositionEdge, true, edge},
        {kPositionCorner, true, corner}, {kPositionAsymCorner, true, corner},
        {kPositionEdge, false, {}},      {kPositionNone, true, {}},
    };
    for (const auto& c : cases) {
        JobRecord job;
        job.position = c.position;
        job.pyramidView = c.pyramid;
        EXPECT_EQ(UnusedPictureWarnings(set.Pages(), job), c.expected)
            << "position " << c.position << (c.pyramid ? ", pyramid" : "");
    }
    // The same job gave two warnings with the set above. Empty pages must give none, rather than
    // report each picture as a missing file.
    JobRecord edgeJob;
    edgeJob.position = kPositionEdge;
    edgeJob.pyramidView = true;
    EXPECT_TRUE(UnusedPictureWarnings(PagePictures{}, edgeJob).empty());  // no pictures held
}

}  // namespace
}  // namespace zarkelon
