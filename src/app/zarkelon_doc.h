// The document: the job list as a job file, with New, Open, Save and Save As.
#pragma once

#include <QString>
#include <functional>

#include "core/job_record.h"
#include "jobs/job_list.h"

class QWidget;

namespace zarkelon {

class CZarkelon1View;
class RecentFiles;

// The one document of the program. It holds no data of its own: its content is the job list,
// and its reset also resets the job record's inputs. It borrows the list, the record, the
// view and the recent-file list, which outlive it.
//
// Adding to or clearing the list marks the document modified (SetModifiedFlag); New, Open,
// a recent file and closing the program then ask whether to save the list first. A
// successful Open or Save clears the mark.
class CZarkelon1Doc {
public:
    CZarkelon1Doc(JobList& list, JobRecord& job, CZarkelon1View& view, RecentFiles& recent);

    // The reset: empties the list and resets the job's inputs (title, position and the two
    // display flags stay).
    void DeleteContents();
    // The reset, then no file name and no modified mark.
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
    void SetModifiedFlag(bool modified = true) { modified_ = modified; }
    const QString& GetPathName() const { return path_; }

    // Called after the recent-file list changed, so that the menu can follow.
    std::function<void()> onRecentFilesChanged;

private:
    bool DoSave(const QString& path);
    QWidget* DialogParent() const;

    JobList& list_;
    JobRecord& job_;
    CZarkelon1View& view_;
    RecentFiles& recent_;
    QString path_;
    bool modified_ = false;
};

}  // namespace zarkelon
