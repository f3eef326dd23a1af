// The columns of the CSV report, which the import reads back: one table of their names.
#pragma once

#include <array>
#include <string_view>

namespace zarkelon {

// What a column of the report holds: the entry's number, an input the import reads back, a
// result worked out from the inputs (passed over by the import), or the verdict's word.
enum class CsvColumnKind { Entry, Input, Result, Verdict };

struct CsvColumn {
    std::string_view name;
    CsvColumnKind kind;
};

// In the report's order. Loads are in tonnes and tonne-metres, lengths in cm, resistances in
// kgf/cm², areas in cm² and intensities in cm²/m².
inline constexpr std::array<CsvColumn, 24> kCsvColumns = {{
    {"entry", CsvColumnKind::Entry},
    {"title", CsvColumnKind::Input},
    {"position", CsvColumnKind::Input},
    {"slabKind", CsvColumnKind::Input},
    {"hasCapital", CsvColumnKind::Input},
    {"a_cm", CsvColumnKind::Input},
    {"b_cm", CsvColumnKind::Input},
    {"h0_cm", CsvColumnKind::Input},
    {"x0_cm", CsvColumnKind::Input},
    {"x1_cm", CsvColumnKind::Input},
    {"y0_cm", CsvColumnKind::Input},
    {"F_t", CsvColumnKind::Input},
    {"Mz_tm", CsvColumnKind::Input},
    {"My_tm", CsvColumnKind::Input},
    {"Rbt_kgf_cm2", CsvColumnKind::Input},
    {"Rsw_kgf_cm2", CsvColumnKind::Input},
    {"Fult_t", CsvColumnKind::Result},
    {"usage_pct", CsvColumnKind::Result},
    {"usage_max_pct", CsvColumnKind::Result},
    {"AswMax_cm2", CsvColumnKind::Result},
    {"AswMaxIntensity_cm2_m2", CsvColumnKind::Result},
    {"AswRec_cm2", CsvColumnKind::Result},
    {"AswRecIntensity_cm2_m2", CsvColumnKind::Result},
    {"verdict", CsvColumnKind::Verdict},
}};

// The input columns, in the report's order: the ones the import reads.
inline constexpr std::array<std::string_view, 15> kCsvInputColumns = [] {
    std::array<std::string_view, 15> inputs{};
    std::size_t k = 0;
    for (const CsvColumn& column : kCsvColumns)
        if (column.kind == CsvColumnKind::Input) inputs[k++] = column.name;
    return inputs;
}();

}  // namespace zarkelon
