// The job list's results written into a CSV file the user chooses.
#include "dialogs/results_export.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <functional>

#include "platform/input_guard.h"
#include "report/csv_report.h"
#include "widgets/file_dialogs.h"
#include "widgets/message_box.h"
#include "widgets/read_progress_dialog.h"

namespace zarkelon {
namespace {

// The rows written through `progress` in a form, the entries whose notes lose characters to
// the form told to `losses`; false when it stopped them.
using CsvRows = std::function<bool(const FilePieceWriter& write, const WorkProgress& progress,
                                   CsvFormat format, CsvLosses& losses)>;

// The program's per-user settings, where the form chosen last is kept.
QSettings Settings() {
    return QSettings(QStringLiteral("Local AppWizard-Generated Applications"),
                     QStringLiteral("zarkelon1"));
}

constexpr const char* kFormatKey = "Export/csvFormat";

int TypeOf(CsvFormat format) {
    for (std::size_t k = 0; k < std::size(kCsvExportTypes); ++k)
        if (kCsvExportTypes[k].format == format) return static_cast<int>(k);
    return 0;
}

// A million rows take a few seconds: after half a second the progress dialog shows how far
// the writing has come, and its "Отмена" stops it, which leaves no file and an old file of
// the name as it was (WriteWholeFile, the content giving up).
bool Export(QWidget* parent, const QString& suggested, const CsvRows& rows) {
    QStringList types;
    for (const CsvExportType& type : kCsvExportTypes) types << QString::fromUtf8(type.filter);
    int chosen = TypeOf(ExportCsvFormat());
    const QString path = ChooseCsvFileToSave(parent, suggested, types, chosen);
    if (path.isEmpty()) return false;
    const CsvExportType& type = kCsvExportTypes[chosen];
    std::optional<std::string> reason;
    bool canceled = false;
    CsvLosses losses;
    {
        ReadProgressDialog progress(
            parent,
            QStringLiteral("Запись результатов в файл «%1»...").arg(QFileInfo(path).fileName()));
        const WorkProgress heard = progress.Callback();
        reason = WriteOutputFile(path.toStdString(),
                                 [&rows, &heard, &type, &losses](const FilePieceWriter& write) {
                                     losses = {};
                                     return rows(write, heard, type.format, losses);
                                 });
        canceled = progress.WasCanceled();
    }
    if (!reason) {
        Settings().setValue(QString::fromLatin1(kFormatKey), QString::fromLatin1(type.setting));
        // The '?' in place of a character that Windows-1251 lacks is told, naming the entries.
        if (losses.count > 0) {
            const QString lost = QString::fromStdString(CsvLossesText(losses));
            ShowMessage(parent, QString::fromLatin1(kApplicationCaption),
                        QStringLiteral("Результаты записаны в файл «%1». %2%3.")
                            .arg(path, lost.left(1).toUpper(), lost.mid(1)),
                        MessageIcon::Information);
        }
        return true;
    }
    if (canceled) return false;
    ShowMessage(parent, QString::fromLatin1(kApplicationCaption),
                QStringLiteral("Результаты не записаны в файл \"%1\".\n%2")
                    .arg(path, QString::fromStdString(*reason)),
                MessageIcon::Warning);
    return false;
}

}  // namespace

bool ExportResultsCsv(QWidget* parent, const JobList& list, const QString& suggested) {
    return Export(parent, suggested,
                  [&list](const FilePieceWriter& write, const WorkProgress& progress,
                          CsvFormat format, CsvLosses& losses) {
                      return WriteCsvReport(list, write, progress, format, list.Title().gammaB1,
                                            &losses);
                  });
}

bool ExportResultsCsv(QWidget* parent, const JobList& list, std::span<const std::size_t> indices,
                      const QString& suggested) {
    return Export(parent, suggested,
                  [&list, indices](const FilePieceWriter& write, const WorkProgress& progress,
                                   CsvFormat format, CsvLosses& losses) {
                      return WriteCsvReport(list, indices, write, progress, format,
                                            list.Title().gammaB1, &losses);
                  });
}

CsvFormat ExportCsvFormat() {
    const QString kept = Settings().value(QString::fromLatin1(kFormatKey)).toString();
    for (const CsvExportType& type : kCsvExportTypes)
        if (kept == QLatin1String(type.setting)) return type.format;
    return CsvFormat::kRussian;
}

QString CsvPathBeside(const QString& path) {
    if (path.isEmpty()) return path;
    const QFileInfo file(path);
    return file.dir().filePath(file.completeBaseName() + QLatin1String(kCsvFileExtension));
}

}  // namespace zarkelon
