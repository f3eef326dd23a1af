// Note columns found by their names, case and blanks aside, in Latin and Cyrillic.
#include "jobs/csv_note_column.h"

#include <algorithm>

#include "jobs/title_text.h"

namespace zarkelon {

std::string FoldColumnName(std::string_view name) {
    std::string folded;
    folded.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        const auto next = i + 1 < name.size() ? static_cast<unsigned char>(name[i + 1]) : 0u;
        if (c == ' ' || c == '\t') continue;
        if (c == 0xC2 && next == 0xA0) {  // a no-break space
            ++i;
            continue;
        }
        if (c >= 'A' && c <= 'Z') {
            folded += static_cast<char>(c - 'A' + 'a');
        } else if (c == 0xD0 && next >= 0x90 && next <= 0x9F) {  // А to П
            folded += '\xD0';
            folded += static_cast<char>(next + 0x20);
            ++i;
        } else if (c == 0xD0 && next >= 0xA0 && next <= 0xAF) {  // Р to Я
            folded += '\xD1';
            folded += static_cast<char>(next - 0x20);
            ++i;
        } else if (c == 0xD0 && next == 0x81) {  // Ё
            folded += "\xD1\x91";
            ++i;
        } else {
            folded += name[i];
        }
    }
    return folded;
}

bool IsNoteColumn(std::string_view header, std::string_view chosen) {
    const std::string folded = FoldColumnName(header);
    if (folded.empty()) return false;
    if (!chosen.empty() && folded == FoldColumnName(chosen)) return true;
    return std::any_of(std::begin(kNoteColumnNames), std::end(kNoteColumnNames),
                       [&folded](std::string_view name) { return folded == FoldColumnName(name); });
}

void AddNoteCell(std::string& note, std::string_view cell) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!cell.empty() && blank(cell.front())) cell.remove_prefix(1);
    while (!cell.empty() && blank(cell.back())) cell.remove_suffix(1);
    if (cell.empty()) return;
    if (!note.empty()) note += "; ";
    // A cell the CSV report guarded against a spreadsheet's formulas reads without the guard.
    note += TitleFromCsv(cell);
}

}  // namespace zarkelon
