// The table's header and rows turned into job-list entries, and the faults that stop it.
#include "jobs/csv_import.h"

#include <algorithm>
#include <vector>

#include "core/job_record.h"
#include "core/units.h"
#include "jobs/csv_table.h"
#include "jobs/csv_values.h"
#include "jobs/title_text.h"

namespace zarkelon {
namespace {

enum class InputKind { kTitle, kPosition, kSlabKind, kCapital, kNumber };

// How each input column goes into the entry: numbers into their member, loads converted from
// the tonnes and tonne-metres the report writes to the record's kgf and kgf·cm.
struct InputColumn {
    std::string_view name;
    InputKind kind;
    double JobEntry::*member = nullptr;
    double (*toRecord)(double) = nullptr;
};

double Same(double value) {
    return value;
}

constexpr InputColumn kInputs[] = {
    {"title", InputKind::kTitle},
    {"position", InputKind::kPosition},
    {"slabKind", InputKind::kSlabKind},
    {"hasCapital", InputKind::kCapital},
    {"a_cm", InputKind::kNumber, &JobEntry::a, Same},
    {"b_cm", InputKind::kNumber, &JobEntry::b, Same},
    {"h0_cm", InputKind::kNumber, &JobEntry::h0, Same},
    {"x0_cm", InputKind::kNumber, &JobEntry::x0, Same},
    {"x1_cm", InputKind::kNumber, &JobEntry::x1, Same},
    {"y0_cm", InputKind::kNumber, &JobEntry::y0, Same},
    {"F_t", InputKind::kNumber, &JobEntry::F, [](double t) { return FromTonnes(t); }},
    {"Mz_tm", InputKind::kNumber, &JobEntry::Mz, [](double tm) { return FromTonneMetres(tm); }},
    {"My_tm", InputKind::kNumber, &JobEntry::My, [](double tm) { return FromTonneMetres(tm); }},
    {"Rbt_kgf_cm2", InputKind::kNumber, &JobEntry::Rbt, Same},
    {"Rsw_kgf_cm2", InputKind::kNumber, &JobEntry::Rsw, Same},
};

constexpr bool SameNames() {
    if (std::size(kInputs) != std::size(kCsvInputColumns)) return false;
    for (std::size_t k = 0; k < std::size(kInputs); ++k) {
        if (kInputs[k].name != kCsvInputColumns[k]) return false;
    }
    return true;
}
static_assert(SameNames(), "the table of inputs follows kCsvInputColumns");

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

// The longest value a fault shows, in characters.
constexpr std::size_t kShownValueLength = 40;

bool SameName(std::string_view header, std::string_view name) {
    return std::ranges::equal(header, name, [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

// The input column each of the header's columns holds, or -1.
using HeaderMap = std::vector<int>;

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

bool IsBlank(const std::string& cell) {
    return TrimBlanks(cell).empty();
}

bool IsBlankRow(const std::vector<std::string>& fields) {
    return std::ranges::all_of(fields, IsBlank);
}

// No input cell holds anything: what the row has is notes or results, which make no job.
bool HoldsNoInput(const std::vector<std::string>& fields, const HeaderMap& map) {
    for (std::size_t i = 0; i < fields.size() && i < map.size(); ++i) {
        if (map[i] >= 0 && !IsBlank(fields[i])) return false;
    }
    return true;
}

std::optional<CsvImportFault> ReadHeader(const std::vector<std::string>& fields, HeaderMap& map) {
    map.assign(fields.size(), -1);
    std::vector<std::size_t> seenAt(std::size(kInputs), 0);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string_view name = TrimBlanks(fields[i]);
        for (std::size_t k = 0; k < std::size(kInputs); ++k) {
            if (!SameName(name, kInputs[k].name)) continue;
            if (seenAt[k]) {
                return CsvImportFault{
                    1,
                    i + 1,
                    {},
                    fields[i],
                    "этот столбец в заголовке уже есть (столбец " + ColumnLetters(seenAt[k]) + ")"};
            }
            seenAt[k] = i + 1;
            map[i] = static_cast<int>(k);
        }
    }
    if (std::ranges::all_of(map, [](int k) { return k < 0; })) {
        std::string names;
        for (const std::string_view name : kCsvInputColumns) {
            names += names.empty() ? "" : ", ";
            names += name;
        }
        return CsvImportFault{1, 0, {}, {}, "в заголовке нет ни одного из столбцов " + names};
    }
    return std::nullopt;
}

// Reads one cell into `entry`; a reason when it does not read.
std::optional<std::string> ReadCell(const InputColumn& input, const std::string& cell,
                                    bool decimalComma, JobEntry& entry) {
    if (input.kind == InputKind::kTitle) return ReadTitle(cell, entry.title);
    if (IsBlank(cell)) return std::nullopt;  // the default stays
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
        case InputKind::kNumber:
            if (auto number = ReadTableNumber(cell, decimalComma)) {
                entry.*input.member = input.toRecord(*number);
                return std::nullopt;
            }
            break;
        case InputKind::kTitle:
            break;
    }
    const bool comma = !decimalComma && cell.find(',') != std::string::npos;
    return std::string(comma ? kNoDecimalComma : kNotANumber);
}

// What a cell that is blank, or a column the table lacks, gives: a new job's inputs.
JobEntry DefaultEntry() {
    JobRecord job;
    ResetJobInputs(job);
    return EntryFromJob(job);
}

std::optional<CsvImportFault> ReadRow(const std::vector<std::string>& fields,
                                      const std::vector<std::string>& header, const HeaderMap& map,
                                      std::size_t row, bool decimalComma, JobEntry& entry) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i >= map.size()) {
            if (IsBlank(fields[i])) continue;
            return CsvImportFault{row,
                                  i + 1,
                                  {},
                                  fields[i],
                                  "в строке больше полей, чем столбцов в заголовке (" +
                                      std::to_string(map.size()) + ")"};
        }
        if (map[i] < 0) continue;
        if (auto reason = ReadCell(kInputs[map[i]], fields[i], decimalComma, entry)) {
            return CsvImportFault{row, i + 1, std::string(TrimBlanks(header[i])), fields[i],
                                  std::move(*reason)};
        }
    }
    // The load's line of action defaults to the column's centre line, as the geometry dialogs
    // set x1 = x0 while there is no capital: a table of edge columns need not repeat x0.
    const auto x1 = static_cast<int>(std::ranges::find(kInputs, "x1_cm", &InputColumn::name) -
                                     std::begin(kInputs));
    const auto holdsX1 = [&](std::size_t i) { return map[i] == x1 && !IsBlank(fields[i]); };
    bool x1Given = false;
    for (std::size_t i = 0; i < fields.size() && i < map.size(); ++i) x1Given |= holdsX1(i);
    if (!x1Given) entry.x1 = entry.x0;
    return std::nullopt;
}

// A quoted field that runs to the end of the text: named at the row where it starts.
CsvImportFault UnclosedQuote(const CsvRowReader& reader, const std::vector<std::string>& fields) {
    return CsvImportFault{reader.Row(),
                          fields.size(),
                          {},
                          fields.back(),
                          "кавычка в начале поля не закрыта до конца файла"};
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

std::optional<CsvImportFault> ParseJobTable(std::string_view bytes, JobList& rows,
                                            const ReadProgress& progress) {
    std::string decoded;
    const std::string_view text = TableText(bytes, decoded);
    CsvRowReader reader(text);
    std::vector<std::string> header;
    if (!reader.Next(header)) return CsvImportFault{0, 0, {}, {}, "файл пуст"};
    if (reader.EndedInQuotes()) return UnclosedQuote(reader, header);
    if (IsBlankRow(header)) {
        return CsvImportFault{
            1, 0, {}, {}, "первая строка пуста, а в ней должны быть имена столбцов"};
    }
    HeaderMap map;
    if (auto fault = ReadHeader(header, map)) return fault;
    const bool decimalComma = reader.Separator() != ',';
    const JobEntry defaults = DefaultEntry();
    JobList parsed;
    std::vector<std::string> fields;
    while (reader.Next(fields)) {
        if (reader.EndedInQuotes()) return UnclosedQuote(reader, fields);
        if (reader.Row() % kRowsPerProgress == 0 && progress &&
            !progress(reader.Offset(), text.size())) {
            CsvImportFault stop;
            stop.stopped = true;
            return stop;
        }
        JobEntry entry = defaults;
        if (auto fault = ReadRow(fields, header, map, reader.Row(), decimalComma, entry)) {
            return fault;
        }
        if (!HoldsNoInput(fields, map)) parsed.Append(std::move(entry));
    }
    if (progress && !progress(text.size(), text.size())) {
        CsvImportFault stop;
        stop.stopped = true;
        return stop;
    }
    rows = std::move(parsed);
    return std::nullopt;
}

}  // namespace zarkelon
