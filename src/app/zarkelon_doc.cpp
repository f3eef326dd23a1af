// The document's reset and its file commands.
#include "app/zarkelon_doc.h"

#include <QFileInfo>
#include <new>

#include "app/recent_files.h"
#include "dialogs/note_column_dialog.h"
#include "jobs/csv_import.h"
#include "jobs/job_file.h"
#include "jobs/notes_block.h"
#include "widgets/file_dialogs.h"
#include "widgets/message_box.h"
#include "widgets/read_progress_dialog.h"

namespace zarkelon {
namespace {

// Framework reports carry the application's name as their caption.
const QString kCaption = QString::fromLatin1(kApplicationCaption);

bool SameFile(const QString& a, const QString& b) {
    if (a.isEmpty() || b.isEmpty()) return false;
    const QFileInfo left(a);
    const QFileInfo right(b);
    const QString canonicalLeft = left.canonicalFilePath();
    if (!canonicalLeft.isEmpty()) return canonicalLeft == right.canonicalFilePath();
    return left.absoluteFilePath() == right.absoluteFilePath();
}

// What this version did not read of the list's file goes back into it, or is lost only once
// the user has said so: true to go on with the save.
bool AgreeToLoseKeptBytes(QWidget* parent, const JobList& list) {
    const std::optional<std::string> question = KeptBytesLossQuestion(list);
    return !question ||
           AskYesNo(parent, kCaption, QString::fromStdString(*question), MessageIcon::Warning);
}

// A reason that does not name the file gets a first line that does.
QString NamingTheFile(const QString& path, const std::string& reason) {
    const QString text = QString::fromStdString(reason);
    if (text.contains(path)) return text;
    return QStringLiteral("Не удается открыть файл работ \"%1\".\n%2").arg(path, text);
}

}  // namespace

CZarkelon1Doc::CZarkelon1Doc(JobList& list, JobRecord& job, RecentFiles& recent, QObject* parent)
    : QObject(parent), list_(list), job_(job), recent_(recent) {}

void CZarkelon1Doc::SetModifiedFlag(bool modified) {
    if (modified == modified_) return;
    modified_ = modified;
    emit modifiedChanged(modified);
}

void CZarkelon1Doc::DeleteContents() {
    list_.Clear();
    ResetJobInputs(job_);
}

bool CZarkelon1Doc::OnNewDocument() {
    DeleteContents();
    jobUnsaved_ = false;
    path_.clear();
    SetModifiedFlag(false);
    emit contentReplaced();
    emit listChanged();
    return true;
}

bool CZarkelon1Doc::OnFileNew() {
    if (!SaveModified()) return false;
    return OnNewDocument();
}

bool CZarkelon1Doc::OnNewJob() {
    if (!KeepUnsavedJob(DialogParent())) return false;
    ResetJobInputs(job_);
    jobUnsaved_ = false;
    emit jobReset();
    return true;
}

bool CZarkelon1Doc::OnFileOpen() {
    const QString path = ChooseFileToOpen(DialogParent());
    return !path.isEmpty() && OpenDocumentFile(path);
}

bool CZarkelon1Doc::OpenDocumentFile(const QString& path) {
    if (SameFile(path, path_)) return !modified_ || ReadCurrentFileAgain();
    if (!SaveModified()) return false;
    JobList read;
    std::string notice;
    if (!ReadList(path, read, notice)) return false;
    DeleteContents();
    jobUnsaved_ = false;
    list_ = std::move(read);
    path_ = QFileInfo(path).absoluteFilePath();
    SetModifiedFlag(false);
    recent_.Add(path_);
    emit recentFilesChanged();
    emit contentReplaced();
    emit listChanged();
    ShowNotice(notice);
    return true;
}

// Into a list of its own first, so that a file that cannot be read, or whose reading is
// cancelled, loses nothing.
bool CZarkelon1Doc::ReadList(const QString& path, JobList& read, std::string& notice) {
    std::optional<std::string> reason;
    bool canceled = false;
    {
        ReadProgressDialog progress(
            DialogParent(),
            QStringLiteral("Чтение файла работ «%1»...").arg(QFileInfo(path).fileName()));
        reason = ReadJobFile(path.toStdString(), read, progress.Callback(), &notice);
        canceled = progress.WasCanceled();
    }
    if (!reason) return true;
    if (!canceled) {
        ShowMessage(DialogParent(), kCaption, NamingTheFile(path, *reason), MessageIcon::Warning);
    }
    return false;
}

// The list opened whole; what its file could not give besides is told, never refused.
void CZarkelon1Doc::ShowNotice(const std::string& notice) {
    if (notice.empty()) return;
    ShowMessage(DialogParent(), kCaption, QString::fromStdString(notice), MessageIcon::Warning);
}

bool CZarkelon1Doc::OnFileImportCsv() {
    const QString path = ChooseTableToImport(DialogParent());
    return !path.isEmpty() && ImportCsvFile(path);
}

bool CZarkelon1Doc::ImportCsvFile(const QString& path) {
    // A table with columns of the user's own may hold its notes in one of them: the user says
    // which, if any, before the rows are read.
    std::string noteColumn;
    if (const auto own = ReadTableOwnColumns(path.toStdString()); !own.empty()) {
        const auto chosen = AskNoteColumn(DialogParent(), QFileInfo(path).fileName(), own);
        if (!chosen) return false;
        noteColumn = *chosen;
    }
    JobList rows;
    std::optional<std::string> reason;
    bool canceled = false;
    {
        ReadProgressDialog progress(
            DialogParent(), QStringLiteral("Импорт файла «%1»...").arg(QFileInfo(path).fileName()));
        reason = ImportJobTable(path.toStdString(), rows, progress.Callback(), noteColumn);
        canceled = progress.WasCanceled();
    }
    if (reason) {
        if (!canceled) {
            ShowMessage(DialogParent(), kCaption, QString::fromStdString(*reason),
                        MessageIcon::Warning);
        }
        return false;
    }
    // A table that reads gives at least one job: one that gives none is refused above.
    const std::size_t count = rows.Size();
    try {
        list_.AppendAll(std::move(rows));
    } catch (const std::bad_alloc&) {
        ShowMessage(
            DialogParent(), kCaption,
            QStringLiteral("Не удается импортировать файл «%1»: недостаточно памяти.").arg(path),
            MessageIcon::Warning);
        return false;
    }
    SetModifiedFlag();
    emit listChanged();
    emit jobsImported(count);
    ShowMessage(DialogParent(), kCaption, QStringLiteral("Импортировано заданий: %1.").arg(count),
                MessageIcon::Information);
    return true;
}

// Going back to the saved list is about the list only: the job on the page stays, so nothing
// typed is lost beyond what the question names.
bool CZarkelon1Doc::ReadCurrentFileAgain() {
    const QString text = QStringLiteral(
                             "Список работ изменен после сохранения. Прочитать файл "
                             "«%1» заново? Изменения в списке будут потеряны.")
                             .arg(QFileInfo(path_).fileName());
    if (!AskYesNo(DialogParent(), kCaption, text, MessageIcon::Warning)) return false;
    JobList read;
    std::string notice;
    if (!ReadList(path_, read, notice)) return false;
    list_ = std::move(read);
    SetModifiedFlag(false);
    recent_.Add(path_);
    emit recentFilesChanged();
    emit contentReplaced();
    emit listChanged();
    ShowNotice(notice);
    return true;
}

bool CZarkelon1Doc::OnFileSave() {
    if (path_.isEmpty()) return OnFileSaveAs();
    return DoSave(path_);
}

bool CZarkelon1Doc::OnFileSaveAs() {
    const QString path = ChooseFileToSave(DialogParent(), path_);
    return !path.isEmpty() && DoSave(path);
}

bool CZarkelon1Doc::DoSave(const QString& path) {
    // The list goes to a temporary file that replaces the target only when all of it is on the
    // disk, so a failed save leaves the old file as it was. (Qt's QSaveFile was tried and takes
    // a write cut short by a full disk for success.)
    if (!AgreeToLoseKeptBytes(DialogParent(), list_)) return false;
    if (auto reason = WriteJobFile(path.toStdString(), list_)) {
        ShowMessage(DialogParent(), kCaption,
                    QStringLiteral("Файл работ \"%1\" не сохранен.\n%2")
                        .arg(path, QString::fromStdString(*reason)),
                    MessageIcon::Warning);
        return false;
    }
    SettleKeptBytes(list_);
    path_ = QFileInfo(path).absoluteFilePath();
    SetModifiedFlag(false);
    recent_.Add(path_);
    emit recentFilesChanged();
    return true;
}

bool CZarkelon1Doc::KeepUnsavedJob(QWidget* parent) {
    if (!jobUnsaved_) return true;
    switch (AskYesNoCancel(
        parent, kCaption, QStringLiteral("Текущее задание не добавлено в список. Добавить его?"))) {
        case Reply::Yes:
            list_.Append(EntryFromJob(job_));
            jobUnsaved_ = false;
            SetModifiedFlag();
            emit jobAdded(list_.Size());
            emit listChanged();
            return true;
        case Reply::No:
            return true;
        case Reply::Cancel:
            break;
    }
    return false;
}

bool CZarkelon1Doc::SaveModified() {
    if (!KeepUnsavedJob(DialogParent())) return false;
    if (!modified_) return true;
    const QString name =
        path_.isEmpty() ? QStringLiteral("без имени") : QFileInfo(path_).fileName();
    switch (
        AskToSave(DialogParent(), kCaption,
                  QStringLiteral("Список работ (%1) изменен. Сохранить изменения?").arg(name))) {
        case SaveChoice::Save:
            return OnFileSave();
        case SaveChoice::Discard:
            return true;
        case SaveChoice::Cancel:
            break;
    }
    return false;
}

}  // namespace zarkelon
