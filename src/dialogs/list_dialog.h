// The job list dialog: add the current job, walk through the list, clear it.
#pragma once

#include <functional>

#include "core/job_record.h"
#include "jobs/job_list.h"
#include "widgets/dialog_template.h"

namespace zarkelon {

// "Управление списком". Borrows the list and the job, which outlive it. "Добавить" appends the
// job; "Вперед" and "Назад" load the next or previous entry into the job and then call
// `calculate`; refused steps show a message (caption "Показать список") and load nothing.
// "Очистить список" ends the dialog accepted (the caller clears the list); "Спрятать", the
// default button, Escape and the close box end it rejected. Controls: "hide", "clear", "add",
// "editCount" (the list's size), "editNumber" (the entry last loaded), "back", "forward",
// "help" (opens the note on the dialog).
class CListDlg : public TemplateDialog {
    Q_OBJECT

public:
    // `calculate` is the Calculate command on the view, run after every load; it may be empty.
    CListDlg(JobList& list, JobRecord& job, std::function<void()> calculate,
             QWidget* parent = nullptr);

    int entryNumber = 0;  // 1-based number of the entry last loaded, 0 before any load
    int entryCount = 0;   // the count shown; set to the list's size before the dialog opens

    // True once "Добавить" has appended an entry.
    bool Added() const { return added_; }

    void OnAdd();
    void OnForward();
    void OnBack();

private:
    void LoadEntry(int number);
    void ShowListMessage(const char* text);
    void OnHelp();

    JobList& list_;
    JobRecord& job_;
    std::function<void()> calculate_;
    bool added_ = false;
};

struct ListCommandResult {
    // True when an entry was added or a non-empty list was cleared: the document is modified.
    bool listChanged = false;
};

// The "Список" command: runs the dialog modally over `parent` and clears the list when it ended
// with "Очистить список"; any other ending keeps the list. The job keeps the entry last loaded.
// `calculate` should repaint the view after each load (also when the loaded inputs are
// incomplete).
ListCommandResult RunListCommand(QWidget* parent, JobList& list, JobRecord& job,
                                 const std::function<void()>& calculate);

}  // namespace zarkelon
