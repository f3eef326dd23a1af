// The document: the job list as a job file, with New, Open, Save and Save As.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "core/job_record.h"
#include "jobs/job_list.h"

namespace zarkelon {

class RecentFiles;

// The one document of the program. It holds no data of its own: its content is the job list,
// and its reset also resets the job record's inputs. It borrows the list, the record and the
// recent-file list, which outlive it, and knows no view or window: it tells what changed
// through its signals, and its questions and reports go over the dialog parent it is given
// (none: they stand alone).
//
// Adding to or clearing the list marks the document modified (OnListChanged, or
// SetModifiedFlag); New, Open, a recent file and closing the program then ask whether to
// save the list first. A successful Open or Save clears the mark.
class CZarkelon1Doc : public QObject {
    Q_OBJECT

public:
    CZarkelon1Doc(JobList& list, JobRecord& job, RecentFiles& recent, QObject* parent = nullptr);

    // The window the document's file dialogs, questions and reports belong to.
    void SetDialogParent(QWidget* parent) { dialogParent_ = parent; }

    // The reset: empties the list and resets the job's inputs (title, position and the two
    // display flags stay). Tells nobody: the program's closing uses it too.
    void DeleteContents();
    // The reset, then no file name and no modified mark; the content is replaced.
    bool OnNewDocument();

    // The menu's file commands. Each returns false when it did not happen (cancelled or
    // failed); failures have been reported to the user.
    bool OnFileNew();
    bool OnFileOpen();
    bool OnFileSave();
    bool OnFileSaveAs();

    // Opens `path` as Open does after its file dialog (also for a recent file and the
    // command line). The document's current file is not read again. A file that cannot be
    // read is reported and leaves the list, the job and the file name exactly as they were.
    bool OpenDocumentFile(const QString& path);

    // Asks whether to save a modified list: true to go on (saved or discarded), false when
    // the user cancelled or the save failed.
    bool SaveModified();

    bool IsModified() const { return modified_; }
    void SetModifiedFlag(bool modified = true);
    const QString& GetPathName() const { return path_; }

public slots:
    // The list command added to the list or cleared it: the document is modified.
    void OnListChanged() { SetModifiedFlag(); }

signals:
    // New or Open gave the document a new list and reset the job's inputs: what the page
    // shows starts afresh.
    void contentReplaced();
    // A file was opened or saved and went to the top of the recent files.
    void recentFilesChanged();
    // The modified mark was set or cleared.
    void modifiedChanged(bool modified);

private:
    bool DoSave(const QString& path);
    QWidget* DialogParent() const { return dialogParent_; }

    JobList& list_;
    JobRecord& job_;
    RecentFiles& recent_;
    QPointer<QWidget> dialogParent_;
    QString path_;
    bool modified_ = false;
};

}  // namespace zarkelon
