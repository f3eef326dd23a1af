// The file dialogs through Qt, or the active script.
#include "widgets/file_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>

namespace zarkelon {
namespace {

FileDialogScript* activeScript = nullptr;

QString NextScripted() {
    ++activeScript->opened;
    if (activeScript->answers.empty()) return {};
    QString answer = activeScript->answers.front();
    activeScript->answers.pop_front();
    return answer;
}

}  // namespace

FileDialogScript::FileDialogScript() {
    activeScript = this;
}

FileDialogScript::~FileDialogScript() {
    activeScript = nullptr;
}

QString WithJobFileExtension(const QString& path) {
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
    if (path.endsWith(QLatin1Char('.'))) return path.chopped(1) + QLatin1String(kJobFileExtension);
    return path + QLatin1String(kJobFileExtension);
}

QString ChooseFileToOpen(QWidget* parent) {
    if (activeScript) return NextScripted();
    return QFileDialog::getOpenFileName(
        parent, QStringLiteral("Открыть"), QString(),
        QString::fromLatin1(kJobFileFilter) + QStringLiteral(";;Все файлы (*)"));
}

QString ChooseTableToImport(QWidget* parent) {
    if (activeScript) return NextScripted();
    return QFileDialog::getOpenFileName(
        parent, QStringLiteral("Импорт из CSV"), QString(),
        QString::fromUtf8(kTableFileFilter) + QStringLiteral(";;Все файлы (*)"));
}

QString ChooseFileToSave(QWidget* parent, const QString& current) {
    QString path;
    if (activeScript) {
        path = NextScripted();
    } else {
        QFileDialog dialog(parent, QStringLiteral("Сохранить как"), current,
                           QString::fromLatin1(kJobFileFilter) + QStringLiteral(";;Все файлы (*)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("zrk"));
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            path = dialog.selectedFiles().front();
    }
    return WithJobFileExtension(path);
}

}  // namespace zarkelon
