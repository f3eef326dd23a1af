// Titles as text goes out and comes back: control characters, and the CSV's formula guard.
#include "jobs/title_text.h"

namespace zarkelon {
namespace {

// The characters that start a formula in a spreadsheet cell, with the tab and the carriage
// return that some spreadsheets skip before one.
constexpr std::string_view kFormulaStarts = "=+-@\t\r";

// The length of the control character at `i` (1, or 2 for a C1 character), 0 for none.
std::size_t ControlAt(std::string_view text, std::size_t i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F) return 1;
    const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0u;
    return c == 0xC2 && next >= 0x80 && next <= 0x9F ? 2 : 0;
}

// A cell could start at `i`: the text's start, or just after a separator.
bool CellStartsAt(std::string_view text, std::size_t i) {
    return i == 0 || kCsvSeparators.find(text[i - 1]) != std::string_view::npos;
}

// From `i`: a run of apostrophes and quotes, then a formula start. A quote counts because a
// spreadsheet that starts a cell there takes it for the opening quote of a field, whose text
// may then begin with the formula; an apostrophe because it is what the guard adds.
bool FormulaAt(std::string_view text, std::size_t i) {
    while (i < text.size() && (text[i] == '\'' || text[i] == '"')) ++i;
    return i < text.size() && kFormulaStarts.find(text[i]) != std::string_view::npos;
}

}  // namespace

bool HoldsControlCharacter(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i)
        if (ControlAt(text, i) != 0) return true;
    return false;
}

void AppendWithoutControls(std::string& out, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (const std::size_t length = ControlAt(text, i)) {
            out += kReplacementCharacter;
            i += length - 1;
        } else {
            out += text[i];
        }
    }
}

std::string WithoutControls(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    AppendWithoutControls(shown, text);
    return shown;
}

std::string CsvTitleText(std::string_view title) {
    const std::string shown = WithoutControls(title);
    std::string guarded;
    guarded.reserve(shown.size() + 1);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (CellStartsAt(shown, i) && FormulaAt(shown, i)) guarded += '\'';
        guarded += shown[i];
    }
    return guarded;
}

std::string TitleFromCsv(std::string_view cell) {
    std::string title;
    title.reserve(cell.size());
    for (std::size_t i = 0; i < cell.size(); ++i) {
        if (CellStartsAt(cell, i) && cell[i] == '\'' && FormulaAt(cell, i + 1)) continue;
        title += cell[i];
    }
    return title;
}

}  // namespace zarkelon
