// The application: one job record, one job list, one document, one main window with one view.
#pragma once

#include <QString>
#include <filesystem>
#include <memory>

#include "app/recent_files.h"
#include "app/settings_file.h"
#include "core/job_record.h"
#include "jobs/job_list.h"
#include "widgets/list_history.h"
#include "widgets/list_title.h"

namespace zarkelon {

class CMainFrame;
class CZarkelon1Doc;
class CZarkelon1View;
class PictureSet;
class RecoveryKeeper;

class CZarkelon1App {
public:
    // The pictures come from `pictureFolder`: the program folder's BMP/ unless a test says.
    explicit CZarkelon1App(std::filesystem::path pictureFolder = DefaultPictureFolder());
    ~CZarkelon1App();
    CZarkelon1App(const CZarkelon1App&) = delete;
    CZarkelon1App& operator=(const CZarkelon1App&) = delete;

    // Start-up: makes the document, the main window and the view, opens `file` when it is not
    // empty (else starts a new document), shows the window, then reads the six pictures and
    // reports, one message each, any that is not a bitmap or not a regular file; then offers
    // the work that windows gone without saving left (OfferLeftCopies), or restores the copy
    // a window starting this one handed it. False when the named file cannot be read
    // (reported): the program then ends.
    bool InitInstance(const QString& file);

    JobRecord& Job() { return job_; }
    JobList& List() { return list_; }
    CZarkelon1Doc& Doc() { return *doc_; }
    CZarkelon1View& View() { return *view_; }
    CMainFrame& Frame() { return *frame_; }
    // The list's title block with its adopted method and γb1, for the windows that show them.
    ListTitle& Title() { return title_; }
    // The undoable edits of the list, for the windows that edit it.
    ListHistory& History() { return history_; }
    // The copy of the unsaved work kept for a crash.
    RecoveryKeeper& Recovery() { return *recovery_; }

    static std::filesystem::path DefaultPictureFolder();

private:
    void FollowHistory();

    std::filesystem::path pictureFolder_;
    JobRecord job_;
    JobList list_;
    ListHistory history_{list_};
    // Before the recent files, the first to read the settings.
    SettingsGuard settings_;
    RecentFiles recent_;
    ListTitle title_{list_};
    bool titleReplaced_ = false;  // a new list came, whose listChanged is still to come
    std::unique_ptr<PictureSet> pictures_;
    CZarkelon1View* view_ = nullptr;  // owned by the frame
    std::unique_ptr<CZarkelon1Doc> doc_;
    std::unique_ptr<CMainFrame> frame_;
    // Before the document it follows goes: its end is the program's normal end, which removes
    // the copy.
    std::unique_ptr<RecoveryKeeper> recovery_;
};

}  // namespace zarkelon
