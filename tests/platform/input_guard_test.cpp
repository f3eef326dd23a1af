// The held inputs: an output onto one of them, by any name of it, is refused before anything is
// written, naming it; other files, names not taken and inputs no longer held are written.
#include "platform/input_guard.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "scratch_folder.h"

namespace zarkelon {
namespace {

namespace fs = std::filesystem;

std::string Content(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::span<const unsigned char> AsBytes(const std::string& text) {
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

class InputGuardTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::ofstream(input, std::ios::binary) << "the list";
        std::ofstream(other, std::ios::binary) << "another file";
        fs::create_directory(scratch.File("папка"));
        fs::create_symlink(input, scratch.File("ссылка"));
        fs::create_symlink(scratch.File("ссылка"), scratch.File("цепочка"));
        fs::create_hard_link(input, scratch.File("жесткая"));
    }

    testing::ScratchFolder scratch{"zarkelon-input-guard"};
    const std::string input = scratch.File("этаж.zrk");
    const std::string other = scratch.File("другой.pdf");
};

TEST_F(InputGuardTest, EveryNameOfAHeldInputIsRefusedAndNothingElse) {
    const HeldInput held(input, "открытый файл работ");
    const std::string refusal = "это открытый файл работ «" + input + "»";
    struct Case {
        std::string output;
        std::optional<std::string> refused;
    };
    const std::vector<Case> cases = {
        {input, refusal},
        {scratch.File("ссылка"), refusal},
        {scratch.File("цепочка"), refusal},
        {scratch.File("жесткая"), refusal},
        {scratch.File("папка/../этаж.zrk"), refusal},
        {other, std::nullopt},
        {scratch.File("новый.pdf"), std::nullopt},
        {scratch.File("папка"), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.output);
        EXPECT_EQ(OutputOverInput(c.output), c.refused);
        const auto written = WriteOutputFile(c.output, AsBytes("%PDF"));
        if (c.refused) {
            EXPECT_EQ(written, c.refused);
        }
    }
    // Nothing was written over the input by any name; the others were written or refused as
    // the writer refuses them.
    EXPECT_EQ(Content(input), "the list");
    EXPECT_TRUE(fs::is_symlink(scratch.File("ссылка")));
    EXPECT_EQ(Content(other), "%PDF");
    EXPECT_EQ(Content(scratch.File("новый.pdf")), "%PDF");
}

// A window's file is asked for when an output is checked: none at first, then the one opened,
// then another; when the holder goes, the file may be written again.
TEST_F(InputGuardTest, AHolderGivesItsPathWhenAskedAndLetsGoWhenItGoes) {
    std::string open;
    {
        const HeldInput held([&open] { return open; }, "открытый файл работ");
        const HeldInput command(other, "сам файл работ");
        EXPECT_EQ(OutputOverInput(input), std::nullopt);
        open = input;
        EXPECT_NE(OutputOverInput(scratch.File("цепочка")), std::nullopt);
        EXPECT_EQ(OutputOverInput(other), "это сам файл работ «" + other + "»");
        open = scratch.File("новый.zrk");  // a name not taken yet guards nothing else
        EXPECT_EQ(OutputOverInput(input), std::nullopt);
        EXPECT_EQ(OutputOverInput(open), std::nullopt);
        open = input;
        const auto content = [](const FilePieceWriter& write) { return write("x", 1); };
        EXPECT_NE(WriteOutputFile(input, content), std::nullopt);
        EXPECT_EQ(Content(input), "the list");
    }
    EXPECT_EQ(OutputOverInput(input), std::nullopt);
    EXPECT_EQ(OutputOverInput(other), std::nullopt);
    EXPECT_EQ(WriteOutputFile(input, AsBytes("%PDF")), std::nullopt);
    EXPECT_EQ(Content(input), "%PDF");
}

}  // namespace
}  // namespace zarkelon
