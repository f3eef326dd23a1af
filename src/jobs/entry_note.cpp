// Notes made one line of bounded length, however a table or a file gave them.
#include "jobs/entry_note.h"

#include <algorithm>

namespace zarkelon {
namespace {

bool IsBlank(char c) {
    return c == ' ';
}

// A UTF-8 byte that goes on a character begun before it.
bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::string MakeNote(std::string_view text) {
    std::string note;
    note.reserve(std::min(text.size(), kNoteBytes));
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0u;
        char put = text[i];
        if (c < 0x20 || c == 0x7F) {
            put = ' ';
        } else if (c == 0xC2 && next >= 0x80 && next <= 0x9F) {
            put = ' ';  // a C1 control character, two bytes
            ++i;
        }
        if (note.empty() && IsBlank(put)) continue;  // no blanks at the start
        note += put;
        if (note.size() > kNoteBytes) break;  // enough to cut from
    }
    if (note.size() > kNoteBytes) {
        std::size_t end = kNoteBytes;
        while (end > 0 && IsContinuation(note[end])) --end;
        note.resize(end);
    }
    while (!note.empty() && IsBlank(note.back())) note.pop_back();
    return note;
}

}  // namespace zarkelon
