// What every CSV the program writes must hold, whatever the jobs: no control character but the
// rows' line ends, and no cell a spreadsheet would run as a formula, whether it splits the
// lines on ',', ';' or a tab. Shared by the fuzzers that write CSV.
#pragma once

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "jobs/csv_values.h"

namespace zarkelon::fuzzing {

inline void RequireThat(bool condition) {
    if (!condition) std::abort();
}

// The cells of one line as a spreadsheet splits it on `separator`: a cell that starts with a
// quote runs to the next quote that is not doubled, a doubled quote in it is one quote, and
// what follows its closing quote up to the separator is kept as it stands.
inline std::vector<std::string> SpreadsheetCells(std::string_view line, char separator) {
    std::vector<std::string> cells;
    std::size_t i = 0;
    for (;;) {
        std::string cell;
        if (i < line.size() && line[i] == '"') {
            for (++i; i < line.size(); ++i) {
                if (line[i] != '"') {
                    cell += line[i];
                } else if (i + 1 < line.size() && line[i + 1] == '"') {
                    cell += '"';
                    ++i;
                } else {
                    ++i;
                    break;
                }
            }
        }
        while (i < line.size() && line[i] != separator) cell += line[i++];
        cells.push_back(std::move(cell));
        if (i >= line.size()) return cells;
        ++i;  // the separator
    }
}

// Aborts unless `csv` holds no control character but '\n' (C0, DEL, C1 in UTF-8) and no cell,
// split as a spreadsheet would on ',', ';' or a tab, starts with =, +, - or @ without being a
// number (a negative value, "-inf").
inline void RequireSafeCsv(std::string_view csv) {
    for (std::size_t i = 0; i < csv.size(); ++i) {
        const auto c = static_cast<unsigned char>(csv[i]);
        const auto next = i + 1 < csv.size() ? static_cast<unsigned char>(csv[i + 1]) : 0u;
        RequireThat(c == '\n' || (c >= 0x20 && c != 0x7F));
        RequireThat(!(c == 0xC2 && next >= 0x80 && next <= 0x9F));
    }
    for (const char separator : {',', ';', '\t'}) {
        std::size_t start = 0;
        while (start < csv.size()) {
            std::size_t end = csv.find('\n', start);
            if (end == std::string_view::npos) end = csv.size();
            for (const std::string& cell :
                 SpreadsheetCells(csv.substr(start, end - start), separator)) {
                if (cell.empty() || std::string_view("=+-@").find(cell[0]) == std::string::npos)
                    continue;
                RequireThat(ReadTableNumber(cell, false).has_value());
            }
            start = end + 1;
        }
    }
}

}  // namespace zarkelon::fuzzing
