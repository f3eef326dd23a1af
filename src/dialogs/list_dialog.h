// The job list dialog: add the current job, walk through the list, remove or replace the loaded
// entry, clear the list.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "core/job_record.h"
#include "jobs/job_list.h"
#include "widgets/dialog_template.h"

namespace zarkelon {

// What the list dialog tells and asks while it is open; any may be empty.
struct ListDialogHooks {
    // After every load, when the entry's inputs are in the job and calculated: the view
    // repaints.
    std::function<void()> loaded = nullptr;
    // After each step that changed the list or the entry the job stands for (see
    // CListDlg::JobEntryNumber), with that entry's number; before `loaded` on a load.
    std::function<void(int jobEntry)> changed = nullptr;
    // Before a walk loads over the job: the document's question about typed work that is not in
    // the list, which may add the job to the list first; false when the walk is to stay where it
    // stands. Empty: nothing to ask.
    std::function<bool(QWidget* asker)> keepUnsavedJob = nullptr;
    // The job was added, loaded or put in place of an entry: it is no typed work of its own any
    // more.
    std::function<void()> jobStored = nullptr;
    // After each step that changed the list itself: an entry added, removed or replaced by a
    // different one, or (once the dialog has ended) the list cleared; before `changed`.
    std::function<void()> listEdited = nullptr;
    // Where given, "Удалить" and "Заменить" change the list through these, as steps that can be
    // undone, rather than on the list directly: the entry at `index` (from 0) removed; each
    // entry put at its place. Whoever takes the step tells of it: listEdited is not called
    // after it.
    std::function<void(std::size_t index)> remove = nullptr;
    std::function<void(std::vector<std::pair<std::size_t, JobEntry>> entries)> replace = nullptr;
    // "Новое задание": the document's reset of the job, which keeps the list; false when the
    // user cancelled its question. Empty: the button is hidden.
    std::function<bool()> newJob = nullptr;
};

// "Управление списком". Borrows the list and the job, which outlive it. "Добавить" appends the
// job; "Вперед" and "Назад" load the next or previous entry into the job (LoadEntryIntoJob:
// its inputs, calculated) and then call the loaded hook; refused steps show a message (caption
// "Показать список") and load nothing. A load first asks the keepUnsavedJob hook, which may add
// the job to the list; when it answers false nothing is loaded and the walk stays where it
// stood.
// "Очистить список" on a non-empty list asks first, "Нет" being the default; "Да", or any click
// on an empty list, ends the dialog accepted (the caller clears the list). "Спрятать", the
// default button, Escape and the close box end it rejected.
//
// The loaded entry is the one whose number "editNumber" shows (0: none); its title stands
// beside it ("(без названия)" for an empty one). "Удалить" removes it from the list after a
// question ("Нет" the default) and leaves nothing loaded: the job keeps its inputs, and
// "Вперед" starts again at entry 1. "Заменить" puts the job in its place and it stays loaded.
// Both are disabled while nothing is loaded.
//
// Controls: "hide", "clear", "add", "editCount" (the list's size), "editNumber", "back",
// "forward", "help" (opens the note on the dialog), "entryTitle", "remove", "replace",
// "newJob".
//
// The dialog also stands in the main window as its list controls, not modal: then whoever
// changes the list or loads an entry past it calls Follow.
class CListDlg : public TemplateDialog {
    Q_OBJECT

public:
    CListDlg(JobList& list, JobRecord& job, ListDialogHooks hooks, QWidget* parent = nullptr);

    int entryNumber = 0;  // where the walk stands: the entry last loaded or started at, 0: none
    int entryCount = 0;   // the count shown; set to the list's size before the dialog opens

    // Before the dialog is shown: the job was loaded from entry `number` (1-based, 0 for none)
    // before the dialog opened, and the dialog starts on it as if it had just loaded it.
    void StartAt(int number);
    // The list or the job's entry changed past the dialog (the summary, an undo, a file read):
    // the count follows the list, and the walk stands on `loadedEntry` (0: none; past the
    // list's end counts as none) unless it stands there already.
    void Follow(int loadedEntry);

    // The entry the job stands for, 1-based, 0 for none: the one last loaded (or started at),
    // or the last entry after "Добавить"; it follows the removal of an entry before it and
    // is 0 after the removal of its own.
    int JobEntryNumber() const { return jobEntry_; }
    // True once an entry was added, removed, or replaced by a different one.
    bool ListChanged() const { return listChanged_; }
    // True once the job was added, loaded, or put in place of an entry.
    bool JobStored() const { return jobStored_; }

    void OnAdd();
    void OnForward();
    void OnBack();
    void OnRemove();
    void OnReplace();
    void OnNewJob();

private:
    void OnClear();
    // Before a load: the hook's question about an unsaved job; false when cancelled.
    bool KeepUnsavedJob();
    // The job is in the list now: the hook hears it.
    void StoreJob();
    void LoadEntry(int number);
    // Shows the loaded entry's number and title, and enables what acts on it.
    void ShowLoadedEntry();
    void TellChanged() const;
    void TellListEdited() const;
    void ShowListMessage(const char* text);
    void OnHelp();

    JobList& list_;
    JobRecord& job_;
    ListDialogHooks hooks_;
    int loadedEntry_ = 0;  // what "editNumber" shows
    int jobEntry_ = 0;
    bool listChanged_ = false;
    bool jobStored_ = false;
    // A step of the dialog's own is under way: what it tells comes back through Follow,
    // which leaves the dialog's own counting alone meanwhile.
    bool stepping_ = false;
};

struct ListCommandResult {
    // True when an entry was added, removed or replaced, or a non-empty list was cleared: the
    // document is modified.
    bool listChanged = false;
    // True when the job was added to the list, loaded from it or put in place of an entry.
    bool jobStored = false;
    // The entry the job stands for at the end (0 after clearing).
    int jobEntry = 0;
};

// The "Список" command: runs the dialog modally at the lower edge of `parent`'s window,
// where it leaves the page's plan in view, starting at entry `loadedEntry` (0: none; a
// number past the list's end counts as none), and clears the list when it ended with
// "Очистить список", telling the changed hook 0. Any other ending keeps the list. The job
// keeps the entry last loaded. The calculate hook should repaint the view after each load
// (also when the loaded inputs are incomplete).
ListCommandResult RunListCommand(QWidget* parent, JobList& list, JobRecord& job, int loadedEntry,
                                 const ListDialogHooks& hooks);

}  // namespace zarkelon
