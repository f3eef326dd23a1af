// The table's header and rows turned into jobs as the rows come, and the faults that stop it.
#include "jobs/csv_import.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/job_record.h"
#include "core/units.h"
#include "jobs/csv_note_column.h"
#include "jobs/csv_table.h"
#include "jobs/csv_values.h"
#include "jobs/entry_note.h"
#include "jobs/title_text.h"

namespace zarkelon {
namespace {

enum class InputKind { kTitle, kPosition, kSlabKind, kCapital, kNumber };

// How each input column goes into the entry: numbers into their member, loads converted from
// the tonnes and tonne-metres the report writes to the record's kgf and kgf·cm (ToRecordUnit,
// as the dialogs convert them). Under its present name a load is read as the loads dialog
// takes a typed one, multiplied: the present report writes the record's value divided, which
// that multiplication gives back. Under a Russian name it is read by moving its decimal point
// Shift() places (ReadTableNumber), as the Russian report writes the record's own digits with
// the point moved.
struct InputColumn {
    std::string_view name;
    InputKind kind;
    double JobEntry::*member = nullptr;
    Quantity quantity = Quantity::Length;  // in its shown unit (ToRecordUnit)
    int Shift() const { return ShownShift(quantity); }
};

constexpr InputColumn kInputs[] = {
    {"title", InputKind::kTitle},
    {"position", InputKind::kPosition},
    {"slabKind", InputKind::kSlabKind},
    {"hasCapital", InputKind::kCapital},
    {"a_cm", InputKind::kNumber, &JobEntry::a},
    {"b_cm", InputKind::kNumber, &JobEntry::b},
    {"h0_cm", InputKind::kNumber, &JobEntry::h0},
    {"x0_cm", InputKind::kNumber, &JobEntry::x0},
    {"x1_cm", InputKind::kNumber, &JobEntry::x1},
    {"y0_cm", InputKind::kNumber, &JobEntry::y0},
    {"F_t", InputKind::kNumber, &JobEntry::F, Quantity::Force},
    {"Mz_tm", InputKind::kNumber, &JobEntry::Mz, Quantity::Moment},
    {"My_tm", InputKind::kNumber, &JobEntry::My, Quantity::Moment},
    {"Rbt_kgf_cm2", InputKind::kNumber, &JobEntry::Rbt, Quantity::Stress},
    {"Rsw_kgf_cm2", InputKind::kNumber, &JobEntry::Rsw, Quantity::Stress},
};

constexpr bool SameNames() {
    if (std::size(kInputs) != std::size(kCsvInputColumns)) return false;
    for (std::size_t k = 0; k < std::size(kInputs); ++k) {
        if (kInputs[k].name != kCsvInputColumns[k]) return false;
    }
    return true;
}
static_assert(SameNames(), "the table of inputs follows kCsvInputColumns");

// A name of the header is one of the report's when it is the same but for case and blanks.
bool SameName(std::string_view header, std::string_view name) {
    return WordKey(header) == WordKey(name);
}

// The Russian names of each input besides the report's own (CsvColumn::russian), as a
// spreadsheet's user may head the column: other words for a word's column, and for a
// number's column its symbols and the spellings of its unit, written "F, т", "F (т)" or
// "F [т]".
struct RussianNames {
    std::array<std::string_view, 4> words = {};
    std::array<std::string_view, 2> symbols = {};
    std::array<std::string_view, 8> units = {};
};

constexpr std::array<std::string_view, 8> kCm = {"см"};
constexpr std::array<std::string_view, 8> kTonnes = {"т", "тс"};
constexpr std::array<std::string_view, 8> kTonneMetres = {"т*м", "т·м",  "т∙м",  "т.м",
                                                          "тм",  "тс*м", "тс·м", "тсм"};
constexpr std::array<std::string_view, 8> kKgfPerCm2 = {"кг/см2", "кгс/см2", "кг/см²", "кгс/см²"};

// In kInputs' order.
constexpr RussianNames kRussianNames[] = {
    {{"Марка", "Колонна", "Марка колонны", "Название"}},
    {{"Положение", "Положение колонны"}},
    {{"Тип плиты", "Плита"}},
    {{"Капитель (база)", "Капитель", "База", "Имеется капитель"}},
    {{}, {"a"}, kCm},
    {{}, {"b"}, kCm},
    {{}, {"h0"}, kCm},
    {{}, {"x0"}, kCm},
    {{}, {"x1"}, kCm},
    {{}, {"y0"}, kCm},
    {{}, {"F", "N"}, kTonnes},
    {{}, {"Mz"}, kTonneMetres},
    {{}, {"My"}, kTonneMetres},
    {{}, {"Rbt"}, kKgfPerCm2},
    {{}, {"Rsw"}, kKgfPerCm2},
};
static_assert(std::size(kRussianNames) == std::size(kInputs));

// Every Russian name of every input as WordKey gives it, with the input's place in kInputs.
const std::vector<std::pair<std::string, std::size_t>>& RussianKeys() {
    static const std::vector<std::pair<std::string, std::size_t>> keys = [] {
        std::vector<std::pair<std::string, std::size_t>> all;
        std::size_t k = 0;
        for (const CsvColumn& column : kCsvColumns) {
            if (column.kind != CsvColumnKind::Input) continue;
            all.emplace_back(WordKey(column.russian), k);
            const RussianNames& names = kRussianNames[k];
            for (const std::string_view word : names.words)
                if (!word.empty()) all.emplace_back(WordKey(word), k);
            for (const std::string_view symbol : names.symbols) {
                for (const std::string_view unit : names.units) {
                    if (symbol.empty() || unit.empty()) continue;
                    const std::string s(symbol), u(unit);
                    for (const std::string& name :
                         {s + "," + u, s + "(" + u + ")", s + "[" + u + "]"})
                        all.emplace_back(WordKey(name), k);
                }
            }
            ++k;
        }
        return all;
    }();
    return keys;
}

// The input a column's name stands for, and whether the name is Russian; none for a column
// of the user's own or a result's.
std::optional<std::pair<std::size_t, bool>> InputNamed(std::string_view name) {
    for (std::size_t k = 0; k < std::size(kInputs); ++k)
        if (SameName(name, kInputs[k].name)) return std::pair{k, false};
    const std::string key = WordKey(name);
    for (const auto& [russian, k] : RussianKeys())
        if (key == russian) return std::pair{k, true};
    return std::nullopt;
}

constexpr std::string_view kNotANumber = "это не число";
constexpr std::string_view kNoDecimalComma =
    "это не число (в таблице с разделителем «,» дробную часть отделяет точка)";
constexpr std::string_view kBadPosition =
    "положение колонны задается числом от 0 до 4 или словом middle, edge, corner, asym "
    "(внутри, ребро, угол, асим)";
constexpr std::string_view kBadSlabKind =
    "тип плиты задается числом от 0 до 255 (1 - перекрытие) или словом floor, mat "
    "(перекрытие, фундамент)";
constexpr std::string_view kBadCapital =
    "наличие капители задается числом от 0 до 255 (0 - без капители)";

// How often the parsing tells its progress.
constexpr std::size_t kRowsPerProgress = 4096;

constexpr std::size_t kX1 = [] {
    std::size_t k = 0;
    while (kInputs[k].name != "x1_cm") ++k;
    return k;
}();

// The longest value a fault shows, in characters.
constexpr std::size_t kShownValueLength = 40;

// The spreadsheet's name of a column: A to Z, then AA, AB and on.
std::string ColumnLetters(std::size_t column) {
    std::string letters;
    for (; column > 0; column = (column - 1) / 26) {
        letters.insert(letters.begin(), static_cast<char>('A' + (column - 1) % 26));
    }
    return letters;
}

// A value for a one-line message: control characters read U+FFFD, and a long one is cut.
std::string ShownValue(std::string_view value) {
    std::size_t characters = 0;
    std::size_t end = 0;
    for (; end < value.size(); ++end) {
        const bool lead = (static_cast<unsigned char>(value[end]) & 0xC0) != 0x80;
        if (lead && ++characters > kShownValueLength) break;
    }
    std::string shown;
    AppendWithoutControls(shown, value.substr(0, end));
    if (end < value.size()) shown += "…";
    return shown;
}

bool IsBlank(std::string_view cell) {
    return TrimBlanks(cell).empty();
}

// The header as the rows need it.
struct Header {
    // The input each of its columns holds, -1 for none, kNote for a note column. One byte a
    // column, as a header may have many columns of the user's own.
    std::vector<std::int8_t> inputOf;
    static constexpr std::int8_t kNote = -2;
    // Every column's name, without the blanks at its ends.
    std::vector<std::string> columnNames;
    // The names of the input columns, as the header writes them, for the faults.
    std::array<std::string, std::size(kInputs)> names;
    // The input's column has a Russian name: its loads are read by moving the point.
    std::array<bool, std::size(kInputs)> russian{};
    // The first name that runs over a line break: its quote took the rows below into it.
    std::size_t brokenQuoteColumn = 0;
    std::string brokenQuoteName;
};

// A quoted field that runs to the end of the file: named at the row where it starts.
CsvImportFault UnclosedQuote(CsvRowReader& reader) {
    std::string last;
    std::size_t count = 0;
    for (std::string_view field; reader.NextField(field); ++count) last.assign(field);
    return CsvImportFault{reader.Row(),
                          count,
                          {},
                          std::move(last),
                          "кавычка в начале поля не закрыта до конца файла"};
}

CsvImportFault Stopped() {
    CsvImportFault stop;
    stop.stopped = true;
    return stop;
}

// What the reader refuses, as a fault of the row.
CsvImportFault ReaderFault(const CsvRowReader& reader, CsvRowReader::Status status) {
    const std::string decided = std::to_string(reader.EncodingRow());
    std::string reason;
    switch (status) {
        case CsvRowReader::Status::kTooLong:
            reason = "в ней больше 1 МБ, а в таблице заданий таких длинных строк не бывает";
            break;
        case CsvRowReader::Status::kNotUtf8:
            reason =
                "текст строки не в кодировке UTF-8, а файл читается в UTF-8 (так записана "
                "строка " +
                decided + ")";
            break;
        case CsvRowReader::Status::kUtf8InWindows1251:
            reason =
                "текст строки в кодировке UTF-8, а файл читается в Windows-1251 (так "
                "записана строка " +
                decided + ")";
            break;
        case CsvRowReader::Status::kUnknownSeparator:
            return CsvImportFault{0,
                                  0,
                                  {},
                                  {},
                                  "первая строка «sep=" + ShownValue(reader.DeclaredSeparator()) +
                                      "» задает разделитель «" +
                                      ShownValue(reader.DeclaredSeparator()) +
                                      "», а столбцы таблицы разделяют только знак «;», "
                                      "табуляция и знак «,»"};
        case CsvRowReader::Status::kEnd:
        case CsvRowReader::Status::kRow:
        case CsvRowReader::Status::kUnreadable:
            return Stopped();
    }
    return CsvImportFault{reader.Row(), 0, {}, {}, std::move(reason)};
}

// A header's name that is a note column (and no input's) marks its column so; `chosenSeen`
// tells whether the user's name for it has been met.
void MarkNoteColumn(std::string_view name, std::string_view noteColumn, std::int8_t& inputOf,
                    bool& chosenSeen) {
    if (!noteColumn.empty() && FoldColumnName(name) == FoldColumnName(noteColumn))
        chosenSeen = true;
    if (inputOf < 0 && IsNoteColumn(name, noteColumn)) inputOf = Header::kNote;
}

// How a message names a separator: "знаком «;»", "табуляцией".
std::string BySeparator(char separator) {
    return separator == '\t' ? "табуляцией" : std::string("знаком «") + separator + "»";
}

// A header that no separator splits: a table saved with another one, or with the "sep=" line
// of another. Named with the separators tried, so that the user sees why the columns are not
// found.
CsvImportFault OneColumnHeader(const CsvRowReader& reader, std::string_view header) {
    std::string reason = "заголовок не делится на столбцы ";
    if (reader.DeclaredSeparator().empty()) {
        reason += "ни " + BySeparator(kTableSeparators[0]);
        for (std::size_t k = 1; k < std::size(kTableSeparators); ++k)
            reason += ", ни " + BySeparator(kTableSeparators[k]);
    } else {
        reason += BySeparator(reader.Separator()) +
                  ", который задает первая строка «sep=" + ShownValue(reader.DeclaredSeparator()) +
                  "»";
    }
    return CsvImportFault{1, 1, {}, std::string(header), std::move(reason)};
}

CsvImportFault MissingNoteColumn(std::string_view noteColumn) {
    return CsvImportFault{
        1,
        0,
        {},
        {},
        "в заголовке нет столбца «" + ShownValue(noteColumn) + "», названного столбцом примечаний"};
}

std::optional<CsvImportFault> ReadHeader(CsvRowReader& reader, std::string_view noteColumn,
                                         Header& header) {
    std::array<std::size_t, std::size(kInputs)> seenAt{};
    bool chosenSeen = false;
    bool blank = true;
    std::string_view field;
    for (std::size_t i = 0; reader.NextField(field); ++i) {
        header.inputOf.push_back(-1);
        blank = blank && IsBlank(field);
        if (header.brokenQuoteColumn == 0 && field.find_first_of("\r\n") != field.npos) {
            header.brokenQuoteColumn = i + 1;
            header.brokenQuoteName.assign(field);
        }
        const std::string_view name = TrimBlanks(field);
        header.columnNames.emplace_back(name);
        if (const std::optional<std::pair<std::size_t, bool>> input = InputNamed(name)) {
            const auto [k, russian] = *input;
            if (seenAt[k]) {
                return CsvImportFault{
                    1,
                    i + 1,
                    {},
                    std::string(field),
                    "этот столбец в заголовке уже есть (столбец " + ColumnLetters(seenAt[k]) + ")"};
            }
            seenAt[k] = i + 1;
            header.inputOf[i] = static_cast<std::int8_t>(k);
            header.names[k].assign(name);
            header.russian[k] = russian;
        }
        MarkNoteColumn(name, noteColumn, header.inputOf[i], chosenSeen);
    }
    const bool noInput = std::ranges::all_of(seenAt, [](std::size_t at) { return at == 0; });
    // One column may be a table's only input ("title"); anything else is a header that did
    // not split.
    if (!blank && header.inputOf.size() == 1 && noInput)
        return OneColumnHeader(reader, header.columnNames[0]);
    if (!noteColumn.empty() && !chosenSeen) return MissingNoteColumn(noteColumn);
    if (blank) {
        return CsvImportFault{
            1, 0, {}, {}, "первая строка пуста, а в ней должны быть имена столбцов"};
    }
    if (noInput) {
        std::string names;
        for (const std::string_view name : kCsvInputColumns) {
            names += names.empty() ? "" : ", ";
            names += name;
        }
        return CsvImportFault{1, 0, {}, {}, "в заголовке нет ни одного из столбцов " + names};
    }
    return std::nullopt;
}

// Reads one cell into `entry` (and a title's record bytes into `titleBytes`); a reason when it
// does not read. `russian`: the column has a Russian name (InputColumn).
std::optional<std::string> ReadCell(const InputColumn& input, std::string_view cell, bool blank,
                                    bool decimalComma, bool russian, JobEntry& entry,
                                    std::string& titleBytes) {
    if (input.kind == InputKind::kTitle) return ReadTitle(cell, entry.title, titleBytes);
    if (blank) return std::nullopt;  // the default stays
    switch (input.kind) {
        case InputKind::kPosition:
            if (auto position = ReadPosition(cell, decimalComma)) {
                entry.position = *position;
                return std::nullopt;
            }
            return std::string(kBadPosition);
        case InputKind::kSlabKind:
            if (auto kind = ReadSlabKind(cell, decimalComma)) {
                entry.slabKind = *kind;
                return std::nullopt;
            }
            return std::string(kBadSlabKind);
        case InputKind::kCapital:
            if (auto flag = ReadWholeNumber(cell, decimalComma, 0, 255)) {
                entry.hasCapital = static_cast<std::uint8_t>(*flag);
                return std::nullopt;
            }
            return std::string(kBadCapital);
        case InputKind::kNumber: {
            // Under a Russian name the point is moved before the text is read: a load below
            // any double in tonnes ("5e-327") may well be one in kgf.
            const int shift = russian ? input.Shift() : 0;
            double number = 0;
            const NumberFault fault = ReadTableNumber(cell, decimalComma, shift, number);
            if (fault == NumberFault::kNone) {
                // The dialogs take finite numbers only, which the calculation needs; inf and
                // nan as the cell writes them, before the move.
                if (!std::isfinite(number) &&
                    (shift == 0 || !std::isfinite(ReadTableNumber(cell, decimalComma).value_or(0))))
                    return NumberFaultWords(NumberFault::kNotFinite);
                // Moved, the number is the record's already; a move past the largest double
                // gave an infinite one.
                double value = number;
                if (!std::isfinite(value) ||
                    (shift == 0 &&
                     ToRecordUnit(input.quantity, number, value) != NumberFault::kNone))
                    return NumberFaultWords(NumberFault::kInfiniteInUnit,
                                            UnitOf(input.quantity).recordLabel);
                entry.*input.member = value;
                return std::nullopt;
            }
            if (fault != NumberFault::kNotANumber) return NumberFaultWords(fault);
            break;
        }
        case InputKind::kTitle:
            break;
    }
    const bool comma = !decimalComma && cell.find(',') != std::string_view::npos;
    return std::string(comma ? kNoDecimalComma : kNotANumber);
}

// What a cell that is blank, or a column the table lacks, gives: a new job's inputs.
JobEntry DefaultEntry() {
    JobRecord job;
    ResetJobInputs(job);
    return EntryFromJob(job);
}

// The fields of the row last read into `entry`; `holdsInput` tells whether any input cell held
// anything, as a row of notes or results alone makes no job.
std::optional<CsvImportFault> ReadRow(CsvRowReader& reader, const Header& header, bool decimalComma,
                                      JobEntry& entry, std::string& titleBytes, bool& holdsInput) {
    const std::size_t columns = header.inputOf.size();
    holdsInput = false;
    bool x1Given = false;
    std::string_view field;
    for (std::size_t i = 0; reader.NextField(field); ++i) {
        if (i >= columns) {
            if (IsBlank(field)) continue;
            return CsvImportFault{reader.Row(),
                                  i + 1,
                                  {},
                                  std::string(field),
                                  "в строке больше полей, чем столбцов в заголовке (" +
                                      std::to_string(columns) + ")"};
        }
        const int k = header.inputOf[i];
        if (k == Header::kNote) AddNoteCell(entry.note, field);
        if (k < 0) continue;
        const bool blank = IsBlank(field);
        if (!blank) {
            holdsInput = true;
            x1Given = x1Given || static_cast<std::size_t>(k) == kX1;
        }
        if (auto reason = ReadCell(kInputs[k], field, blank, decimalComma, header.russian[k], entry,
                                   titleBytes)) {
            return CsvImportFault{reader.Row(), i + 1, header.names[k], std::string(field),
                                  std::move(*reason)};
        }
    }
    // The load's line of action defaults to the column's centre line, as the geometry dialogs
    // set x1 = x0 while there is no capital: a table of edge columns need not repeat x0.
    if (!x1Given) entry.x1 = entry.x0;
    if (!entry.note.empty()) entry.note = MakeNote(entry.note);
    return std::nullopt;
}

// A table that gives no job is refused rather than made an empty list. Where a name of the
// header runs over a line break, its quote is the likely cause: it took the rows into it.
CsvImportFault NoJobs(const Header& header) {
    if (header.brokenQuoteColumn > 0) {
        return CsvImportFault{1,
                              header.brokenQuoteColumn,
                              {},
                              header.brokenQuoteName,
                              "кавычка в заголовке не закрыта до конца строки: имя столбца "
                              "захватило строки ниже, и в таблице нет ни одного задания"};
    }
    return CsvImportFault{0, 0, {}, {}, "в таблице нет ни одного задания"};
}

}  // namespace

std::string DescribeCsvFault(const CsvImportFault& fault) {
    std::string text;
    if (fault.row > 0) text += "строка " + std::to_string(fault.row);
    if (fault.column > 0) {
        text += ", столбец " + ColumnLetters(fault.column);
        if (!fault.columnName.empty()) text += " «" + ShownValue(fault.columnName) + "»";
        text += ", значение «" + ShownValue(fault.value) + "»";
    }
    if (!text.empty()) text += ": ";
    return text + fault.reason;
}

std::string NoteColumnRefusal(std::string_view name) {
    const std::optional<std::pair<std::size_t, bool>> input = InputNamed(TrimBlanks(name));
    if (!input) return {};
    return "«" + ShownValue(name) + "» — столбец исходных данных (" +
           std::string(kInputs[input->first].name) + "), его нельзя взять в примечания";
}

std::vector<std::string> TableOwnColumns(CsvRowReader& reader) {
    std::vector<std::string> own;
    if (reader.Next() != CsvRowReader::Status::kRow || reader.EndedInQuotes()) return own;
    Header header;
    if (ReadHeader(reader, {}, header)) return own;
    const auto reportColumn = [](std::string_view name) {
        // Either form of the report: the present names and the Russian ones.
        return std::ranges::any_of(kCsvColumns, [name](const CsvColumn& c) {
            return SameName(name, c.name) || SameName(name, c.russian);
        });
    };
    for (std::size_t i = 0; i < header.inputOf.size(); ++i) {
        const std::string& name = header.columnNames[i];
        if (header.inputOf[i] != -1 || name.empty() || reportColumn(name)) continue;
        own.push_back(name);
    }
    return own;
}

std::optional<CsvImportFault> StreamJobTable(CsvRowReader& reader, std::uintmax_t total,
                                             const CsvJobSink& onJob, const ReadProgress& progress,
                                             std::string_view noteColumn) {
    if (std::string refusal = NoteColumnRefusal(noteColumn); !refusal.empty())
        return CsvImportFault{0, 0, {}, {}, std::move(refusal)};
    CsvRowReader::Status status = reader.Next();
    if (status == CsvRowReader::Status::kEnd) return CsvImportFault{0, 0, {}, {}, "файл пуст"};
    if (status != CsvRowReader::Status::kRow) return ReaderFault(reader, status);
    if (reader.EndedInQuotes()) return UnclosedQuote(reader);
    Header header;
    if (auto fault = ReadHeader(reader, noteColumn, header)) return fault;
    const bool decimalComma = reader.Separator() != ',';
    const auto tell = [&] {
        return !progress || total == 0 ||
               progress(std::min<std::uintmax_t>(reader.Offset(), total), total);
    };
    const JobEntry defaults = DefaultEntry();
    JobEntry entry;
    std::string titleBytes;
    std::size_t jobs = 0;
    std::size_t pieces = reader.PiecesRead();
    while ((status = reader.Next()) == CsvRowReader::Status::kRow) {
        if (reader.EndedInQuotes()) return UnclosedQuote(reader);
        if (reader.Row() % kRowsPerProgress == 0 || reader.PiecesRead() != pieces) {
            pieces = reader.PiecesRead();
            if (!tell()) return Stopped();
        }
        entry = defaults;
        titleBytes.clear();
        bool holdsInput = false;
        if (auto fault = ReadRow(reader, header, decimalComma, entry, titleBytes, holdsInput)) {
            return fault;
        }
        if (!holdsInput) continue;
        ++jobs;
        if (!onJob(entry, titleBytes)) return Stopped();
    }
    if (status != CsvRowReader::Status::kEnd) return ReaderFault(reader, status);
    if (!tell()) return Stopped();
    if (jobs == 0) return NoJobs(header);
    return std::nullopt;
}

std::optional<CsvImportFault> ParseJobTable(std::string_view bytes, JobList& rows,
                                            const ReadProgress& progress,
                                            std::string_view noteColumn) {
    CsvRowReader reader(bytes);
    JobList parsed;
    const CsvJobSink append = [&parsed](JobEntry& entry, std::string_view) {
        parsed.Append(std::move(entry));
        return true;
    };
    if (auto fault = StreamJobTable(reader, bytes.size(), append, progress, noteColumn))
        return fault;
    rows = std::move(parsed);
    return std::nullopt;
}

}  // namespace zarkelon
