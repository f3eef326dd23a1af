// The job list dialog: its layout and the walking rules of "Вперед", "Назад" and "Добавить".
#include "dialogs/list_dialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

#include "dialogs/help_icon.h"
#include "dialogs/help_notes.h"
#include "widgets/dialog_units.h"
#include "widgets/group_frame.h"
#include "widgets/message_box.h"

namespace zarkelon {
namespace {

QPushButton* MakeButton(QWidget* dialog, const DialogUnits& units, const char* name,
                        const char* text, QRect r) {
    auto* button = new QPushButton(QString::fromUtf8(text), dialog);
    button->setObjectName(QString::fromLatin1(name));
    PlaceControl(*button, units, r.x(), r.y(), r.width(), r.height());
    return button;
}

// A read-only, centred, bordered edit showing a number.
QLineEdit* MakeNumberEdit(QWidget* dialog, const DialogUnits& units, const char* name, QRect r) {
    auto* edit = new QLineEdit(dialog);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setReadOnly(true);
    edit->setAlignment(Qt::AlignCenter);
    QPalette greyed = edit->palette();  // a read-only edit sits on the dialog's ground
    greyed.setColor(QPalette::Base, greyed.color(QPalette::Window));
    edit->setPalette(greyed);
    PlaceControl(*edit, units, r.x(), r.y(), r.width(), r.height());
    return edit;
}

QLabel* MakeLabel(QWidget* dialog, const DialogUnits& units, const char* name, const char* text,
                  QRect r, Qt::Alignment horizontal = Qt::AlignLeft) {
    auto* label = new QLabel(QString::fromUtf8(text), dialog);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(horizontal | Qt::AlignTop);
    PlaceControl(*label, units, r.x(), r.y(), r.width(), r.height());
    return label;
}

QGroupBox* MakeGroup(QWidget* dialog, const DialogUnits& units, const char* text, QRect r) {
    auto* group = new QGroupBox(QString::fromUtf8(text), dialog);
    FrameAsTemplateGroup(*group);
    PlaceControl(*group, units, r.x(), r.y(), r.width(), r.height());
    return group;
}

}  // namespace

CListDlg::CListDlg(JobList& list, JobRecord& job, std::function<void()> calculate, QWidget* parent)
    : QDialog(parent), list_(list), job_(job), calculate_(std::move(calculate)) {
    CreateControls();
}

void CListDlg::CreateControls() {
    const DialogUnits units = SetUpTemplate(*this, DialogFont(), 326, 67);
    setWindowTitle(QStringLiteral("Управление списком"));

    // "Спрятать" carries the Cancel role and "Очистить список" the OK role.
    auto* hide = MakeButton(this, units, "hide", "Спрятать", {237, 3, 50, 28});
    hide->setDefault(true);
    connect(hide, &QPushButton::clicked, this, &CListDlg::reject);
    auto* clear = MakeButton(this, units, "clear", "Очистить список", {237, 47, 67, 14});
    connect(clear, &QPushButton::clicked, this, &CListDlg::accept);
    auto* add = MakeButton(this, units, "add1026", "Добавить", {28, 15, 61, 17});
    connect(add, &QPushButton::clicked, this, &CListDlg::OnAdd);
    countEdit_ = MakeNumberEdit(this, units, "edit1027", {45, 38, 23, 16});
    MakeLabel(this, units, "label1032", "пунктов", {71, 40, 31, 13});
    QGroupBox* addGroup = MakeGroup(this, units, "Добавить в список", {15, 6, 89, 55});
    MakeLabel(this, units, "label1030", "Всего:", {19, 40, 20, 13});
    numberEdit_ = MakeNumberEdit(this, units, "edit1029", {175, 39, 23, 16});
    QGroupBox* showGroup = MakeGroup(this, units, "Показать список", {113, 6, 119, 55});
    MakeLabel(this, units, "label1031", "№", {151, 39, 15, 14}, Qt::AlignRight);
    auto* back = MakeButton(this, units, "back1033", "Назад", {125, 15, 45, 18});
    connect(back, &QPushButton::clicked, this, &CListDlg::OnBack);
    auto* forward = MakeButton(this, units, "forward1034", "Вперед", {176, 15, 45, 18});
    connect(forward, &QPushButton::clicked, this, &CListDlg::OnForward);
    auto* help = MakeButton(this, units, "help1043", "", {291, 3, 28, 28});
    help->setAccessibleName(QStringLiteral("Help"));
    connect(help, &QPushButton::clicked, this, &CListDlg::OnHelp);

    // Frames only: the controls drawn inside them must stay on top and clickable.
    addGroup->lower();
    showGroup->lower();
}

void CListDlg::showEvent(QShowEvent* event) {
    if (!initialised_) OnInitDialog();
    QDialog::showEvent(event);
}

void CListDlg::OnInitDialog() {
    initialised_ = true;
    numberEdit_->setText(QString::number(entryNumber));
    countEdit_->setText(QString::number(entryCount));
    auto* help = findChild<QPushButton*>(QStringLiteral("help1043"));
    help->setIcon(HelpIcon());
    help->setIconSize(QSize(32, 32));
}

void CListDlg::OnAdd() {
    list_.Append(EntryFromJob(job_));
    added_ = true;
    ++entryCount;
    countEdit_->setText(QString::number(entryCount));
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
    numberEdit_->setText(QString::number(number));
    job_.resultsValid = false;
    if (calculate_) calculate_();
}

void CListDlg::ShowListMessage(const char* text) {
    ShowMessage(this, QStringLiteral("Показать список"), QString::fromUtf8(text));
}

void CListDlg::accept() {
    entryNumber = numberEdit_->text().toInt();
    entryCount = countEdit_->text().toInt();
    QDialog::accept();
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
