// The file dialogs through Qt, or the active script.
#include "widgets/file_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>

namespace zarkelon {
namespace {

// Asks the user for a path to open or save, or takes it from the registered script. The choosers
// look at activeScript first, and with a script set no QFileDialog is created. Save paths from
// either source end in WithExtension, which passes an empty path through, so a cancel stays a
// cancel; paths to open are returned as they come. The pointer owns nothing: a script's
// constructor sets it and its destructor clears it.
FileDialogScript* activeScript = nullptr;

QString NextScripted() {
    // Counted before the answers are looked at, so a dialog that finds none left still counts as
    // opened.
    ++activeScript->opened;
    if (activeScript->answers.empty()) return {};
    QString answer = activeScript->answers.front();
    activeScript->answers.pop_front();
    return answer;
}

// The save dialog of one file type; the scripted answer gets the extension as a typed name does.
QString AskForFileToSave(QWidget* parent, const QString& caption, const QString& current,
                         const char* filter, const char* extension) {
    QString path;
    if (activeScript) {
        path = NextScripted();
    } else {
        QFileDialog dialog(parent, caption, current,
                           QString::fromUtf8(filter) + QStringLiteral(";;Все файлы (*)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QString::fromLatin1(extension + 1));  // without the point
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            path = dialog.selectedFiles().front();
    }
    return WithExtension(path, extension);
}

}  // namespace

FileDialogScript::FileDialogScript() {
    activeScript = this;
}

FileDialogScript::~FileDialogScript() {
    // Resets to null, not to an earlier script, so a nested script would leave the outer one
    // inactive.
    activeScript = nullptr;
}

QString WithExtension(const QString& path, const char* extension) {
    // The suffix is what follows the last point of the file name, so "plan.v2" counts as having
    // one and stays unchanged.
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
    // A closing point gives an empty suffix; it is dropped first, so "plan." becomes "plan.zrk"
    // and not "plan..zrk".
    if (path.endsWith(QLatin1Char('.'))) return path.chopped(1) + QLatin1String(extension);
    return path + QLatin1String(extension);
}

QString WithJobFileExtension(const QString& path) {
    return WithExtension(path, kJobFileExtension);
}

QString ChooseFileToOpen(QWidget* parent) {
    if (activeScript) return NextScripted();
    return QFileDialog::getOpenFileName(
        parent, QStringLiteral("Открыть"), QString(),
        QString::fromUtf8(kJobFileFilter) + QStringLiteral(";;Все файлы (*)"));
}

QString ChooseTableToImport(QWidget* parent) {
    if (activeScript) return NextScripted();
    return QFileDialog::getOpenFileName(
        parent, QStringLiteral("Импорт из CSV"), QString(),
        QString::fromUtf8(kTableFileFilter) + QStringLiteral(";;Все файлы (*)"));
}

QString ChooseFileToSave(QWidget* parent, const QString& current) {
    return AskForFileToSave(parent, QStringLiteral("Сохранить как"), current, kJobFileFilter,
                            kJobFileExtension);
}

QString ChooseCsvFileToSave(QWidget* parent, const QString& current, const QStringList& types,
                            int& chosen) {
    QString path;
    if (activeScript) {
        // Recorded before a scripted type can overwrite `chosen`.
        activeScript->offeredType = chosen;
        path = NextScripted();
        if (!activeScript->types.empty()) {
            const int type = activeScript->types.front();
            // The type is taken even when the path is a cancel or the index is out of range, which
            // keeps both queues in step.
            activeScript->types.pop_front();
            if (!path.isEmpty() && type >= 0 && type < types.size()) chosen = type;
        }
    } else {
        QFileDialog dialog(parent, QStringLiteral("Экспорт результатов в CSV"), current);
        dialog.setNameFilters(QStringList(types) << QStringLiteral("Все файлы (*)"));
        if (chosen >= 0 && chosen < types.size()) dialog.selectNameFilter(types[chosen]);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QString::fromLatin1(kCsvFileExtension + 1));  // without the point
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
            path = dialog.selectedFiles().front();
            // The all-files entry is not in `types`, so indexOf gives -1 for it and `chosen` keeps
            // its value.
            const int type = static_cast<int>(types.indexOf(dialog.selectedNameFilter()));
            if (type >= 0) chosen = type;
        }
    }
    return WithExtension(path, kCsvFileExtension);
}

QString ChooseCsvFileToSave(QWidget* parent, const QString& current) {
    return AskForFileToSave(parent, QStringLiteral("Экспорт результатов в CSV"), current,
                            kCsvFileFilter, kCsvFileExtension);
}

QString ChoosePdfFileToSave(QWidget* parent, const QString& caption, const QString& current) {
    return AskForFileToSave(parent, caption, current, kPdfFileFilter, kPdfFileExtension);
}

}  // namespace zarkelon
