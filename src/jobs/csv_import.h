// Importing a table of jobs as a spreadsheet saves it: one job per row, the columns named as the
// CSV report names them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "jobs/job_list.h"
#include "jobs/read_progress.h"

namespace zarkelon {

// The input columns the import reads, in the CSV report's order. A table may hold them in any
// order, any of them missing, with other columns (the report's entry and results, notes of the
// user's own) that are passed over. Names are matched without regard to case or blanks.
// Loads are in tonnes and tonne-metres, lengths in cm, resistances in kgf/cm².
inline constexpr std::string_view kCsvInputColumns[] = {
    "title", "position", "slabKind", "hasCapital", "a_cm",  "b_cm",        "h0_cm",       "x0_cm",
    "x1_cm", "y0_cm",    "F_t",      "Mz_tm",      "My_tm", "Rbt_kgf_cm2", "Rsw_kgf_cm2",
};

// What stops an import, as the user finds it in the spreadsheet.
struct CsvImportFault {
    std::size_t row = 0;     // the header is row 1, as a spreadsheet numbers it; 0: the whole file
    std::size_t column = 0;  // from 1 (a spreadsheet's A); 0: the whole row
    std::string columnName;  // as the header writes it; empty where it has none
    std::string value;       // the cell's text
    std::string reason;      // Russian, lower case, no full stop
    bool stopped = false;    // the progress asked to stop: no fault of the table

    friend bool operator==(const CsvImportFault&, const CsvImportFault&) = default;
};

// "строка 5, столбец L «F_t», значение «12т»: это не число". A long value is cut short, and
// its control characters read U+FFFD, so that the text stays on one line.
std::string DescribeCsvFault(const CsvImportFault& fault);

// Replaces `rows` by one entry per row of the table file's bytes, after its header (row 1).
//
// The bytes are UTF-8 (with or without a byte-order mark) when they are valid UTF-8, else
// Windows-1251; the separator is ';', tab or ',', as CsvRowReader finds it in the header. Where
// it is not ',' a number may have a decimal comma ("10,7"). A row whose input cells are all
// blank is passed over, as are blank lines, so that notes of the user's own make no job.
//
// A cell that is blank, and a column the table does not have, give what a new job has: the
// default materials (Rbt 10.7, Rsw 2900 kgf/cm²), a floor slab, no capital, zero geometry and
// loads, position 0 (no case chosen) and an empty title; but x1 takes x0, the load on the
// column's centre line, as the geometry dialogs keep it without a capital. Positions read 0 to 4 or a word
// (middle, edge, corner, asym; внутри, ребро, угол, асим), slab kinds 0 to 255 or a word
// (floor, mat; перекрытие, фундамент), the capital flag 0 to 255. A title the CSV report
// protected with an apostrophe reads without it.
//
// Refused, with `rows` untouched: an empty file, a header without any input column, an input
// column named twice, a cell that does not read as its column asks, a title a job file cannot
// hold (ReadTitle), a row with more cells than the header has columns, a quote not closed
// before the end. `progress` hears the bytes of the text read, every few thousand rows; when it
// asks to stop, the result is a fault with `stopped`. Rows are counted from the header, blank
// ones too, and a row whose quotes hold a line break is one row, as the spreadsheet shows it.
std::optional<CsvImportFault> ParseJobTable(std::string_view bytes, JobList& rows,
                                            const ReadProgress& progress = {});

// ParseJobTable on the file at `path` (UTF-8 on this platform): a regular file only, read in
// pieces and refused before reading when the memory left cannot hold it. Every reason names the
// file: "Не удается импортировать файл «…»: строка 5, столбец L «F_t», значение «12т»: это не
// число." `progress` hears the reading and then the parsing of the bytes, together twice the
// file's size; a stop leaves `rows` untouched too.
std::optional<std::string> ImportJobTable(const std::string& path, JobList& rows,
                                          const ReadProgress& progress = {});

}  // namespace zarkelon
