// The copy of the window's unsaved work kept for a crash, and its offer at the next start.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <string>

class QWidget;

namespace zarkelon {

class CZarkelon1Doc;
class CZarkelon1View;
class ListHistory;
class ListTitle;

// Keeps the window's list and the job on the page, with their unsaved state, in a copy of the
// window's own in the user's state folder (jobs/recovery_files.h): a job file of the list and
// a small record of the rest, both through Save's checked writer. While nothing is unsaved
// there is no copy; the keeper's end (the program's normal end, also after "Не сохранять")
// removes it, a crash or a kill leaves it for the next start.
//
// The copy is written every `period` while something changed since, and after each step of
// the list's history (an edit in the summary, "Заменить", "Удалить", undo, redo) as soon as the
// work allows: a copy may start only when the time since the last one ended is at least
// kCostRatio times what the last one took, so that writing copies takes at most about one
// part in kCostRatio of the time. A small list is copied at every step; a list of millions of
// jobs, whose copy takes a second, every twenty seconds at most, the steps in between coming
// into the next copy. A copy of the job alone (the list unchanged since the last copy) writes
// the record only.
class RecoveryKeeper : public QObject {
    Q_OBJECT

public:
    static constexpr int kCostRatio = 20;
    static constexpr std::chrono::milliseconds kPeriod = std::chrono::minutes(1);

    // `folder` is where the copies go (RecoveryFolder()); empty where there is none, and no
    // copy is kept.
    RecoveryKeeper(CZarkelon1Doc& doc, CZarkelon1View& view, ListHistory& history, ListTitle& title,
                   std::string folder, std::chrono::milliseconds period = kPeriod);
    ~RecoveryKeeper() override;
    RecoveryKeeper(const RecoveryKeeper&) = delete;
    RecoveryKeeper& operator=(const RecoveryKeeper&) = delete;

    // The folder of the copies: "recovery" in the program's state folder; empty when the user
    // has no home folder.
    static std::string RecoveryFolder();

    const std::string& Folder() const { return folder_; }
    const std::string& Key() const { return key_; }
    bool HasCopy() const { return hasCopy_; }
    // What the last copy took to write, which the next one waits twenty times over.
    std::chrono::milliseconds LastCopyTook() const { return std::chrono::milliseconds(lastCost_); }

    // Writes the copy now when something is unsaved, or removes it when nothing is; true when
    // the copy is as the window is (or none is needed).
    bool SaveNow();

signals:
    // A copy was written; `withList` when the list's job file was written too.
    void saved(bool withList);
    // A copy could not be written: told once until one is written again.
    void failed(const QString& reason);

private:
    void ListChanged();
    void StateChanged();
    void Step();
    void SaveWhenAllowed();

    CZarkelon1Doc& doc_;
    CZarkelon1View& view_;
    std::string folder_;
    std::string key_;
    QTimer period_;
    QTimer deferred_;
    QElapsedTimer clock_;
    qint64 lastEnd_ = 0;   // ms on clock_, when the last copy ended
    qint64 lastCost_ = 0;  // ms the last copy took
    bool listDirty_ = true;
    bool stateDirty_ = true;
    bool hasCopy_ = false;
    bool listInCopy_ = false;
    bool toldFailure_ = false;
};

// What the start of the program does with the copies that windows which are gone left in the
// keeper's folder (none of a window that runs, on this host or one it cannot look into): each,
// the newest first, is offered with its file and the time it was written ("Восстановить эту
// работу?"). "Да" restores it: into this window while it holds nothing of its own (no list
// changed, and no file open or the copy's own), else into a new window of the program started
// for it; "Нет" removes it; "Отмена" keeps it for the next start. A copy that cannot be read is
// told, naming why, and set aside (SetRecoveryCopyAside). The copy restored here becomes this
// window's own: written under the keeper's key at once, then the old one removed.
struct RecoveryOffer {
    CZarkelon1Doc& doc;
    CZarkelon1View& view;
    RecoveryKeeper& keeper;
    QWidget* parent;
};
void OfferLeftCopies(const RecoveryOffer& offer);

// The environment variable that hands a new window the copy to restore (its key), so that it
// restores it without asking again.
inline constexpr const char* kRestoreCopyVariable = "ZARKELON_RESTORE_COPY";

// Restores the copy `key` of the keeper's folder into this window without the question, as a
// new window started by OfferLeftCopies does; false when it could not (told).
bool RestoreHandedCopy(const RecoveryOffer& offer, const std::string& key);

}  // namespace zarkelon
