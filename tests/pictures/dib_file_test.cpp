// Reading pictures from files: the path kept, missing files, and what is refused before a byte
// of it is read (folders, FIFOs, devices, files over the size cap), without ever blocking.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <string>

#include "bmp_builder.h"
#include "pictures/dib.h"
#include "scratch_folder.h"

namespace zarkelon {
namespace {

using bmptest::BmpLayout;
using bmptest::BuildBmp;

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class DibFileTest : public ::testing::Test {
protected:
    testing::ScratchFolder scratch{"zarkelon-dib"};
    const fs::path dir = scratch.Path();
};

// A 3 × 2 picture at 8 bits per pixel: 256 grey entries, two 4-byte rows.
std::vector<std::uint8_t> GoodBmp() {
    BmpLayout layout;
    layout.colorTable = bmptest::GreyTable(256);
    layout.pixels.assign(8, 7);
    return BuildBmp(layout);
}

// Bytes this process has read through read() and its kin so far.
std::uint64_t BytesReadSoFar() {
    std::ifstream io("/proc/self/io");
    std::string key;
    std::uint64_t value = 0;
    while (io >> key >> value) {
        if (key == "rchar:") return value;
    }
    return 0;
}

// What reading the picture ends in, or no value when it has not ended after two seconds: the
// read runs on its own thread, so that an open that blocks fails the test instead of hanging
// it. A FIFO's stuck reader is let go by opening and closing its write end.
std::optional<DibStatus> StatusWithinTwoSeconds(const fs::path& path) {
    auto reading = std::async(std::launch::async, [path] { return CDib(path.string()); });
    if (reading.wait_for(2s) == std::future_status::ready) return reading.get().GetStatus();
    if (fs::is_fifo(path)) {
        const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0) ::close(writer);
    }
    reading.wait();
    return std::nullopt;
}

TEST_F(DibFileTest, ReadsAFileAndKeepsItsPath) {
    const fs::path file = dir / "floor,middle256.bmp";
    bmptest::WriteFile(file, GoodBmp());
    const CDib dib(file.string());
    EXPECT_TRUE(dib.IsValid());
    EXPECT_EQ(dib.GetPath(), file.string());
    EXPECT_EQ(dib.GetBits().size(), 8u);
    // Through a symbolic link as well.
    fs::create_symlink(file, dir / "link.bmp");
    EXPECT_TRUE(CDib((dir / "link.bmp").string()).IsValid());
}

TEST_F(DibFileTest, TextFileUnderABmpNameIsNotABitmap) {
    const fs::path file = dir / "mat,edge256.bmp";
    const std::string text = "Это не картинка\n";
    bmptest::WriteFile(file, std::vector<std::uint8_t>(text.begin(), text.end()));
    const CDib dib(file.string());
    EXPECT_EQ(dib.GetStatus(), DibStatus::kNotBitmap);
    EXPECT_TRUE(dib.IsNotBitmap());
    EXPECT_FALSE(dib.IsValid());
    EXPECT_EQ(kNotBitmapMessage, "This isn't a bitmap file!");
    EXPECT_EQ(CDib::FromFileBytes({}).GetStatus(), DibStatus::kNotBitmap);
    bmptest::WriteFile(dir / "empty.bmp", {});
    EXPECT_EQ(CDib((dir / "empty.bmp").string()).GetStatus(), DibStatus::kNotBitmap);
}

TEST_F(DibFileTest, MissingFileIsAbsentAndAnUnreadableNameIsTold) {
    EXPECT_EQ(CDib((dir / "none.bmp").string()).GetStatus(), DibStatus::kAbsent);
    fs::create_symlink(dir / "gone.bmp", dir / "dangling.bmp");
    EXPECT_EQ(CDib((dir / "dangling.bmp").string()).GetStatus(), DibStatus::kAbsent);
    bmptest::WriteFile(dir / "file", GoodBmp());  // a file where a folder is named
    EXPECT_EQ(CDib((dir / "file" / "x.bmp").string()).GetStatus(), DibStatus::kAbsent);
    // A name that exists but cannot be opened (checked by a loop of links: permissions do not
    // hold for every user the tests run as).
    fs::create_symlink(dir / "loop2.bmp", dir / "loop1.bmp");
    fs::create_symlink(dir / "loop1.bmp", dir / "loop2.bmp");
    EXPECT_EQ(CDib((dir / "loop1.bmp").string()).GetStatus(), DibStatus::kUnreadable);
}

TEST_F(DibFileTest, OnlyRegularFilesAreReadAndNothingElseIsOpened) {
    ASSERT_EQ(::mkfifo((dir / "fifo.bmp").c_str(), 0600), 0);
    fs::create_directory(dir / "folder.bmp");
    fs::create_symlink("/dev/zero", dir / "zero.bmp");
    fs::create_symlink("/dev/urandom", dir / "urandom.bmp");
    fs::create_symlink("/dev/null", dir / "null.bmp");
    fs::create_symlink(dir / "fifo.bmp", dir / "fifo-link.bmp");
    for (const char* name :
         {"fifo.bmp", "folder.bmp", "zero.bmp", "urandom.bmp", "null.bmp", "fifo-link.bmp"}) {
        const std::uint64_t before = BytesReadSoFar();
        EXPECT_EQ(StatusWithinTwoSeconds(dir / name), DibStatus::kNotRegularFile) << name;
        EXPECT_LT(BytesReadSoFar() - before, 64u << 10) << name;
    }
}

TEST_F(DibFileTest, FileOverTheSizeCapIsRefusedByItsSizeUnread) {
    const fs::path file = dir / "huge.bmp";
    bmptest::WriteFile(file, GoodBmp());
    fs::resize_file(file, CDib::kMaxFileSize + 1);  // sparse: no disk space taken
    const std::uint64_t before = BytesReadSoFar();
    EXPECT_EQ(CDib(file.string()).GetStatus(), DibStatus::kInvalid);
    EXPECT_LT(BytesReadSoFar() - before, 64u << 10);
    // At the cap itself the file is read (trailing bytes past the rows do not matter).
    fs::resize_file(file, CDib::kMaxFileSize);
    EXPECT_TRUE(CDib(file.string()).IsValid());
}

TEST_F(DibFileTest, PathOf255BytesIsReadAndLongerIsRefused) {
    fs::path file = dir;
    while (file.string().size() < 200) {
        file /= "d";
    }
    fs::create_directories(file);
    const std::size_t rest = 255 - file.string().size() - 1;
    file /= std::string(rest - 4, 'p') + ".bmp";
    ASSERT_EQ(file.string().size(), 255u);
    bmptest::WriteFile(file, GoodBmp());
    EXPECT_TRUE(CDib(file.string()).IsValid());
    const std::string longer = file.string() + "x";
    fs::copy_file(file, longer);
    EXPECT_EQ(CDib(longer).GetStatus(), DibStatus::kInvalid);
}

}  // namespace
}  // namespace zarkelon
