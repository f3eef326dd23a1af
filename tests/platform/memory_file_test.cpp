// Files in memory: what is written under their name is read back, and a write cut short
// tells its cause.
#include "platform/memory_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/file_size_signal.h"

namespace zarkelon {
namespace {

// Writes `text` the way a library given only a file name does: its own open, its own position.
bool WriteByName(const std::string& path, const std::string& text) {
    const UniqueFd fd(open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
    return fd && WriteFull(fd.Get(), text.data(), text.size());
}

TEST(MemoryFileTest, WhatIsWrittenUnderItsNameIsReadBack) {
    std::optional<MemoryFile> file = MemoryFile::Create("test");
    ASSERT_TRUE(file);
    std::vector<unsigned char> bytes = {1, 2, 3};
    ASSERT_TRUE(file->ReadAll(bytes));
    EXPECT_TRUE(bytes.empty());
    ASSERT_TRUE(WriteByName(file->Path(), "%PDF-1.4 ... %%EOF\n"));
    ASSERT_TRUE(file->ReadAll(bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "%PDF-1.4 ... %%EOF\n");
    // The probe adds nothing.
    EXPECT_EQ(file->WriteErrorAtEnd(), 0);
    ASSERT_TRUE(file->ReadAll(bytes));
    EXPECT_EQ(bytes.size(), 19u);
}

TEST(MemoryFileTest, WriteCutShortByTheFileSizeLimitTellsItsCause) {
    // The limit holds for files in memory as well; it is set in a child.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        IgnoreFileSizeSignal();
        const rlimit limit{1000, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::optional<MemoryFile> file = MemoryFile::Create("test");
        std::vector<unsigned char> bytes;
        const bool cut = file && !WriteByName(file->Path(), std::string(5000, 'x')) &&
                         file->ReadAll(bytes) && bytes.size() == 1000;
        _exit(cut && file->WriteErrorAtEnd() == EFBIG ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace zarkelon
