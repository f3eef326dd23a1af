// The columns of an imported table that hold the user's notes on the jobs: «Примечание» and
// «Сочетание» by their names, and any other the user names.
#pragma once

#include <string>
#include <string_view>

namespace zarkelon {

// The names a note column is known by without being named: as a spreadsheet of loads heads
// them, and as the CSV report heads its own.
inline constexpr std::string_view kNoteColumnNames[] = {"Примечание", "Сочетание", "note"};

// `name` with its blanks (spaces, tabs, no-break spaces) left out and its Latin and Cyrillic
// capitals made small, so that «ПРИМЕЧАНИЕ », «примечание» and «При мечание» compare equal.
std::string FoldColumnName(std::string_view name);

// The header's name `header` is a note column: one of kNoteColumnNames, or `chosen` (a name
// the user gave; empty for none), compared as FoldColumnName folds them.
bool IsNoteColumn(std::string_view header, std::string_view chosen);

// Adds a note cell's text, without blanks at its ends and without the apostrophes the CSV
// report guards formulas with (TitleFromCsv), to the note gathered from the row's note columns
// before it, with "; " between; blank cells add nothing.
void AddNoteCell(std::string& note, std::string_view cell);

}  // namespace zarkelon
