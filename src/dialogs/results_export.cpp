// The job list's results written into a CSV file the user chooses.
#include "dialogs/results_export.h"

#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <functional>

#include "cli/batch_report.h"
#include "platform/file_write.h"
#include "widgets/file_dialogs.h"
#include "widgets/message_box.h"

namespace zarkelon {
namespace {

// A million rows take a few seconds: the pointer says the program is at work.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

bool Export(QWidget* parent, const QString& suggested, const FileContent& content) {
    const QString path = ChooseCsvFileToSave(parent, suggested);
    if (path.isEmpty()) return false;
    std::optional<std::string> reason;
    {
        const WaitCursor busy;
        reason = WriteWholeFile(path.toStdString(), content);
    }
    if (!reason) return true;
    ShowMessage(parent, QString::fromLatin1(kApplicationCaption),
                QStringLiteral("Результаты не записаны в файл \"%1\".\n%2")
                    .arg(path, QString::fromStdString(*reason)),
                MessageIcon::Warning);
    return false;
}

}  // namespace

bool ExportResultsCsv(QWidget* parent, const JobList& list, const QString& suggested) {
    return Export(parent, suggested,
                  [&list](const FilePieceWriter& write) { return WriteCsvReport(list, write); });
}

bool ExportResultsCsv(QWidget* parent, const JobList& list, std::span<const std::size_t> indices,
                      const QString& suggested) {
    return Export(parent, suggested, [&list, indices](const FilePieceWriter& write) {
        return WriteCsvReport(list, indices, write);
    });
}

QString CsvPathBeside(const QString& path) {
    if (path.isEmpty()) return path;
    const QFileInfo file(path);
    return file.dir().filePath(file.completeBaseName() + QLatin1String(kCsvFileExtension));
}

}  // namespace zarkelon
