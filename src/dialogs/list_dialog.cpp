// The job list dialog: its layout and the walking rules of "Вперед", "Назад" and "Добавить".
#include "dialogs/list_dialog.h"

#include <utility>

#include "dialogs/help_icon.h"
#include "dialogs/help_notes.h"
#include "widgets/message_box.h"

namespace zarkelon {
namespace {

using K = ControlKind;

// "Спрятать" carries the Cancel role and "Очистить список" the OK role.
DialogTemplate ListTemplate(CListDlg& d) {
    return {.title = "Управление списком",
            .width = 326,
            .height = 67,
            .rows = {{K::DefaultButton, "hide", "Спрятать", {237, 3, 50, 28}, DialogEnd::Reject},
                     {K::Button, "clear", "Очистить список", {237, 47, 67, 14}, DialogEnd::Accept},
                     {K::Button, "add", "Добавить", {28, 15, 61, 17}},
                     {K::ReadOnlyNumber, "editCount", "", {45, 38, 23, 16}, &d.entryCount},
                     {K::Label, "", "пунктов", {71, 40, 31, 13}},
                     {K::Group, "", "Добавить в список", {15, 6, 89, 55}},
                     {K::Label, "", "Всего:", {19, 40, 20, 13}},
                     {K::ReadOnlyNumber, "editNumber", "", {175, 39, 23, 16}, &d.entryNumber},
                     {K::Group, "", "Показать список", {113, 6, 119, 55}},
                     {K::RightLabel, "", "№", {151, 39, 15, 14}},
                     {K::Button, "back", "Назад", {125, 15, 45, 18}},
                     {K::Button, "forward", "Вперед", {176, 15, 45, 18}},
                     {K::IconButton, "help", "Help", {291, 3, 28, 28}}},
            .icon = HelpIcon};
}

}  // namespace

CListDlg::CListDlg(JobList& list, JobRecord& job, std::function<void()> calculate, QWidget* parent)
    : TemplateDialog(parent), list_(list), job_(job), calculate_(std::move(calculate)) {
    Build(ListTemplate(*this));
    OnClicked("add", [this] { OnAdd(); });
    OnClicked("back", [this] { OnBack(); });
    OnClicked("forward", [this] { OnForward(); });
    OnClicked("help", [this] { OnHelp(); });
}

void CListDlg::OnAdd() {
    list_.Append(EntryFromJob(job_));
    added_ = true;
    ++entryCount;
    ShowField("editCount");
}

void CListDlg::OnForward() {
    if (list_.Empty()) return ShowListMessage("Список пуст");
    ++entryNumber;
    const int size = static_cast<int>(list_.Size());
    if (entryNumber > size) {
        ShowListMessage("Конец списка");
        entryNumber = size;
        return;
    }
    LoadEntry(entryNumber);
}

void CListDlg::OnBack() {
    if (list_.Empty()) return ShowListMessage("Список пуст");
    --entryNumber;
    if (entryNumber < 1) {
        ShowListMessage("Недопустимый номер");
        entryNumber = 1;
        return;
    }
    LoadEntry(entryNumber);
}

// The stored job comes back without results; the Calculate command recomputes them at once.
void CListDlg::LoadEntry(int number) {
    CopyEntryIntoJob(list_.At(static_cast<std::size_t>(number - 1)), job_);
    ShowField("editNumber");
    job_.resultsValid = false;
    if (calculate_) calculate_();
}

void CListDlg::ShowListMessage(const char* text) {
    ShowMessage(this, QStringLiteral("Показать список"), QString::fromUtf8(text));
}

void CListDlg::OnHelp() {
    CHelpList note(this);
    note.exec();
}

ListCommandResult RunListCommand(QWidget* parent, JobList& list, JobRecord& job,
                                 const std::function<void()>& calculate) {
    CListDlg dialog(list, job, calculate, parent);
    dialog.entryCount = static_cast<int>(list.Size());
    ListCommandResult result;
    if (dialog.exec() == QDialog::Accepted) {
        result.listChanged = !list.Empty();
        list.Clear();
    }
    result.listChanged = result.listChanged || dialog.Added();
    return result;
}

}  // namespace zarkelon
