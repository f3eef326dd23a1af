// The job list's results written into a CSV file the user chooses.
#include "dialogs/results_export.h"

#include <QDir>
#include <QFileInfo>
#include <functional>

#include "platform/file_write.h"
#include "report/csv_report.h"
#include "widgets/file_dialogs.h"
#include "widgets/message_box.h"
#include "widgets/read_progress_dialog.h"

namespace zarkelon {
namespace {

// The rows written through `progress`; false when it stopped them.
using CsvRows = std::function<bool(const FilePieceWriter& write, const WorkProgress& progress)>;

// A million rows take a few seconds: after half a second the progress dialog shows how far
// the writing has come, and its "Отмена" stops it, which leaves no file and an old file of
// the name as it was (WriteWholeFile, the content giving up).
bool Export(QWidget* parent, const QString& suggested, const CsvRows& rows) {
    const QString path = ChooseCsvFileToSave(parent, suggested);
    if (path.isEmpty()) return false;
    std::optional<std::string> reason;
    bool canceled = false;
    {
        ReadProgressDialog progress(
            parent,
            QStringLiteral("Запись результатов в файл «%1»...").arg(QFileInfo(path).fileName()));
        const WorkProgress heard = progress.Callback();
        reason = WriteWholeFile(path.toStdString(), [&rows, &heard](const FilePieceWriter& write) {
            return rows(write, heard);
        });
        canceled = progress.WasCanceled();
    }
    if (!reason) return true;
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
                  [&list](const FilePieceWriter& write, const WorkProgress& progress) {
                      return WriteCsvReport(list, write, progress);
                  });
}

bool ExportResultsCsv(QWidget* parent, const JobList& list, std::span<const std::size_t> indices,
                      const QString& suggested) {
    return Export(parent, suggested,
                  [&list, indices](const FilePieceWriter& write, const WorkProgress& progress) {
                      return WriteCsvReport(list, indices, write, progress);
                  });
}

QString CsvPathBeside(const QString& path) {
    if (path.isEmpty()) return path;
    const QFileInfo file(path);
    return file.dir().filePath(file.completeBaseName() + QLatin1String(kCsvFileExtension));
}

}  // namespace zarkelon
