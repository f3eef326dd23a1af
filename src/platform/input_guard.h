// The files a run of the program reads its work from, which no output of it may replace: the
// job file a command reads or the window has open, the table an import reads. An output onto
// one of them would lose the work for good, and the replacing writer would do it in silence.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/file_write.h"

namespace zarkelon {

// Names one input for as long as it lives. Any number may live at once, on any thread.
class HeldInput {
public:
    // `path` gives the input's path whenever an output is checked (empty: none at the moment),
    // so that a window's file may change while it is held; `what` names it in a refusal
    // ("открытый файл работ").
    HeldInput(std::function<std::string()> path, std::string what);
    // A fixed path.
    HeldInput(const std::string& path, std::string what);
    ~HeldInput();
    HeldInput(const HeldInput&) = delete;
    HeldInput& operator=(const HeldInput&) = delete;
};

// Why `output` may not be written: it is a held input, the same device and inode once symbolic
// links are followed (also a hard link of it or another spelling of its path). One phrase
// naming the input, fit to follow the output's name and a colon: "это открытый файл работ
// «/home/user/этаж.zrk»". std::nullopt for any other file and for a name not taken yet.
std::optional<std::string> OutputOverInput(const std::string& output);

// WriteWholeFile for an output of the program (a picture, a PDF, a table), refused with
// OutputOverInput's phrase before anything is touched when it would replace a held input.
std::optional<std::string> WriteOutputFile(const std::string& path, const FileContent& content);
std::optional<std::string> WriteOutputFile(const std::string& path,
                                           std::span<const unsigned char> bytes);

}  // namespace zarkelon
