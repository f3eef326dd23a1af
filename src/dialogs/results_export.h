// The job list's results written into a CSV file the user chooses: the CSV report's bytes.
#pragma once

#include <QString>
#include <cstddef>
#include <span>

#include "jobs/job_list.h"
#include "report/csv_report.h"

class QWidget;

namespace zarkelon {

// Asks for the file over `parent` (ChooseCsvFileToSave, starting at `suggested` when it is
// not empty) and writes into it the CSV report of the whole list with the current code's
// columns by the list's γb1, the bytes that `zarkelon --report --csv-ru --code` (or `--csv
// --code`) writes for the list saved. The dialog's file type
// chooses the form (kCsvExportTypes), starting at the one chosen last (ExportCsvFormat); the
// form chosen is kept in the settings when the file is written. The file is written as Save writes
// a job file (WriteWholeFile): a failure leaves no partial file under its name and is reported over
// `parent` with its cause. Writing that takes half a second shows the progress dialog
// (ReadProgressDialog), whose "Отмена" stops it as a failure would, without a message. In
// Windows-1251, notes whose characters the code page lacks are told after the writing, naming
// their entries (CsvLossesText). A file the program reads its work from (the job file open) is
// refused in the file dialog. True when written; false when cancelled or failed.
bool ExportResultsCsv(QWidget* parent, const JobList& list, const QString& suggested);

// The same for the entries at `indices` (0-based, in that order), each row keeping its
// entry's number in the list.
bool ExportResultsCsv(QWidget* parent, const JobList& list, std::span<const std::size_t> indices,
                      const QString& suggested);

// The forms the export offers, in the dialog's order, with their file types.
struct CsvExportType {
    CsvFormat format;
    const char* filter;   // UTF-8
    const char* setting;  // as the settings keep it
};
inline constexpr CsvExportType kCsvExportTypes[] = {
    {CsvFormat::kRussian, "CSV для Excel / LibreOffice (русский) (*.csv)", "ru-utf-8"},
    {CsvFormat::kRussianWindows1251, "CSV для Excel / LibreOffice (русский, Windows-1251) (*.csv)",
     "ru-cp1251"},
    {CsvFormat::kPlain, "CSV (разделитель «,», десятичная точка) (*.csv)", "plain"},
};

// The form the export starts at: the one kept in the settings, the Russian one in UTF-8 when
// none (or an unknown one) is kept.
CsvFormat ExportCsvFormat();

// `path` with its extension, if any, replaced by ".csv": the export suggested beside a job
// file. Empty for an empty path.
QString CsvPathBeside(const QString& path);

}  // namespace zarkelon
