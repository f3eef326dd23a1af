// Importing a table of jobs as a spreadsheet saves it: one job per row, the columns named as the
// CSV report names them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "jobs/csv_columns.h"
#include "jobs/csv_table.h"
#include "jobs/job_list.h"
#include "jobs/read_progress.h"

namespace zarkelon {

// The input columns the import reads are the CSV report's (kCsvInputColumns). A table may hold
// them in any order, any of them missing, with other columns (the report's entry and results,
// notes of the user's own) that are passed over. Names are matched without regard to case or
// blanks.
//
// A note column (IsNoteColumn: «Примечание», «Сочетание», the CSV report's `note`, or the one
// the user names as `noteColumn`; case and blanks aside) gives each job its note: the row's
// non-blank note cells, in the table's order, joined by "; " and made a note by MakeNote. A note
// alone makes no job. A named note column that the header does not have is refused, and so is a
// name that is an input column's (NoteColumnRefusal): its cells are the jobs' inputs.

// What stops an import, as the user finds it in the spreadsheet.
struct CsvImportFault {
    std::size_t row = 0;     // the header is row 1, as a spreadsheet numbers it; 0: the whole file
    std::size_t column = 0;  // from 1 (a spreadsheet's A); 0: the whole row
    std::string columnName;  // as the header writes it; empty where it has none
    std::string value;       // the cell's text
    std::string reason;      // Russian, lower case, no full stop
    bool stopped = false;    // the reading was stopped (progress, sink, source): no fault

    friend bool operator==(const CsvImportFault&, const CsvImportFault&) = default;
};

// Why `name` cannot be the note column the user names: it is one of an input column's names
// (the report's, the Russian ones and their variants, case and blanks aside), as «F, т» or
// «Марка» are: "«F, т» — столбец исходных данных (F_t), его нельзя взять в примечания". Empty
// when it can be.
std::string NoteColumnRefusal(std::string_view name);

// "строка 5, столбец L «F_t», значение «12т»: это не число". A long value is cut short, and
// its control characters read U+FFFD, so that the text stays on one line.
std::string DescribeCsvFault(const CsvImportFault& fault);

// Hears the jobs of a table in order: the entry, which it may move from, and its title as a job
// file's record holds it (Windows-1251, checked to fit). Returns false to read no further.
using CsvJobSink = std::function<bool(JobEntry& entry, std::string_view titleBytes)>;

// The jobs of the table that `reader` reads, one at a time, to `onJob`: one entry per row after
// the header (row 1), none of them held here.
//
// The reader decides the encoding and the separator (CsvRowReader). Where the separator is not
// ',' a number may have a decimal comma ("10,7"). A row whose input cells are all blank is
// passed over, as are blank lines, so that notes of the user's own make no job.
//
// A cell that is blank, and a column the table does not have, give what a new job has: the
// default materials (Rbt 10.7, Rsw 2900 kgf/cm²), a floor slab, no capital, zero geometry and
// loads, position 0 (no case chosen) and an empty title; but x1 takes x0, the load on the
// column's centre line, as the geometry dialogs keep it without a capital. Numbers are taken
// as the dialogs take them: any finite number, negative ones too, that stays finite in the
// record's units (a load in tonnes becomes kgf). Positions read 0 to 4 or a word (middle,
// edge, corner, asym; внутри, ребро, угол, асим), slab kinds 0 to 255 or a word (floor, mat;
// перекрытие, фундамент), the capital flag 0 to 255. A title the CSV report protected with an
// apostrophe reads without it.
//
// Refused, at the first fault met: an empty file, a first line "sep=…" that names another
// separator than ';', tab and ',', a header of one column that is no input column (no
// separator split it: the reason names those tried), a header without any input column, a
// note column named that is an input column (NoteColumnRefusal), an input column named twice,
// a cell that does not read as its column asks (also inf and nan, a load too large for kgf, a
// number past a double's range or too long, each in the words of NumberFaultWords), a title a
// job file cannot hold (ReadTitle), a row with more cells than the header has columns, a quote
// not closed before the end, a row in another encoding than the file's, a row longer than
// kLongestTableRow, and a table that gives no job at all (where a quoted name of the header
// runs over a line break, the fault names that column: its quote swallowed the rows). The
// jobs handed on before a fault stay handed on. `progress` hears the reader's offset of
// `total` every few thousand rows and after each piece the reader takes in; when it asks to stop, or the reader's source fails, or `onJob` returns
// false, the result is a fault with `stopped`. Rows are counted from the header, blank ones
// too, and a row whose quotes hold a line break is one row, as the spreadsheet shows it.
std::optional<CsvImportFault> StreamJobTable(CsvRowReader& reader, std::uintmax_t total,
                                             const CsvJobSink& onJob,
                                             const ReadProgress& progress = {},
                                             std::string_view noteColumn = {});

// The names of the header's columns, read from `reader`'s first row, that the import passes
// over: neither an input nor another column of the CSV report, nor a note column by its name.
// These are the user's own columns, one of which may be named as the note column. None when
// the header does not read as an import's header.
std::vector<std::string> TableOwnColumns(CsvRowReader& reader);

// TableOwnColumns of the table file at `path`: only its first row is read. None when the file
// cannot be read; the import then tells why.
std::vector<std::string> ReadTableOwnColumns(const std::string& path);

// Replaces `rows` by the jobs of the table file's bytes, as StreamJobTable reads them; a fault
// leaves `rows` untouched. `progress` hears the bytes gone through of bytes.size().
std::optional<CsvImportFault> ParseJobTable(std::string_view bytes, JobList& rows,
                                            const ReadProgress& progress = {},
                                            std::string_view noteColumn = {});

// The jobs of the table file at `path` (UTF-8 on this platform) to `onJob`, as StreamJobTable
// reads them: a regular file only, read a megabyte at a time, so that nothing of it but the
// row being read is held whatever its size. Every reason names the file: "Не удается
// импортировать файл «…»: строка 5, столбец L «F_t», значение «12т»: это не число." When
// `onJob` returns false the reading stops with the reason "Импорт файла «…» прерван.".
std::optional<std::string> VisitJobTable(const std::string& path, const CsvJobSink& onJob,
                                         const ReadProgress& progress = {},
                                         std::string_view noteColumn = {});

// Replaces `rows` by the jobs of the table file at `path`, as VisitJobTable reads them, into a
// list that grows with the rows. Every few thousand entries the memory they take, with what
// the reader holds, is weighed against the memory left when the import began (MemoryRoom),
// and the import is refused ("недостаточно памяти") before the list outgrows it, as it is
// when an allocation fails. `progress` hears the bytes read of the file's size; a refusal and
// a stop leave `rows` untouched.
std::optional<std::string> ImportJobTable(const std::string& path, JobList& rows,
                                          const ReadProgress& progress = {},
                                          std::string_view noteColumn = {});

}  // namespace zarkelon
