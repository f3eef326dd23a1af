// The materials dialog, its material tables and the "Материалы" command.
#include "dialogs/materials_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <array>
#include <charconv>

#include "widgets/dialog_units.h"
#include "widgets/number_field_reader.h"

namespace zarkelon {
namespace {

// One row of a material table: the list entry and the text picking it writes into the field.
struct MaterialEntry {
    const char* entry;
    const char* value;  // kgf/cm²
};

// Concrete classes and their design tensile resistance Rbt.
constexpr std::array<MaterialEntry, 5> kConcreteClasses{{
    {"B15", "7.64"},
    {"B20", "9.17"},
    {"B25", "10.7"},
    {"B30", "11.7"},
    {"B35", "13.2"},
}};

// Reinforcement classes and the design resistance Rsw of transverse bars.
constexpr std::array<MaterialEntry, 5> kReinforcementClasses{{
    {"A240 (AI)", "1730"},
    {"A300 (AII)", "2190"},
    {"A400 (AIII)", "2900"},
    {"A500", "3060"},
    {"B500", "3060"},
}};

// printf's "%-4.<precision>f": fixed notation, left-justified in at least four characters.
std::string FormatFixedLeft4(double value, int precision) {
    char buffer[400];  // the longest fixed double, 309 digits, with sign, point and decimals
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
    std::string text(buffer, result.ptr);
    if (text.size() < 4) text.append(4 - text.size(), ' ');
    return text;
}

QLabel* AddLabel(QWidget* dialog, const DialogUnits& units, const char* text, int x, int y, int w,
                 int h) {
    auto* label = new QLabel(QString::fromUtf8(text), dialog);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceControl(*label, units, x, y, w, h);
    return label;
}

QLineEdit* AddEdit(QWidget* dialog, const DialogUnits& units, const char* name, int y) {
    auto* edit = new QLineEdit(dialog);
    edit->setObjectName(QString::fromLatin1(name));
    PlaceControl(*edit, units, 34, y, 40, 14);
    return edit;
}

QPushButton* AddButton(QWidget* dialog, const DialogUnits& units, const char* text,
                       const char* name, int y) {
    auto* button = new QPushButton(QString::fromLatin1(text), dialog);
    button->setObjectName(QString::fromLatin1(name));
    PlaceControl(*button, units, 123, y, 50, 14);
    return button;
}

// A sorted single-selection list that keeps the template's height.
QListWidget* AddList(QWidget* dialog, const DialogUnits& units, const char* name, int x, int w,
                     int h) {
    auto* list = new QListWidget(dialog);
    list->setObjectName(QString::fromLatin1(name));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSortingEnabled(true);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PlaceControl(*list, units, x, 74, w, h);
    return list;
}

template <std::size_t N>
void FillList(QListWidget& list, const std::array<MaterialEntry, N>& table) {
    for (const MaterialEntry& row : table) list.addItem(QString::fromLatin1(row.entry));
}

// Writes the value of the picked entry, found by its position in the list, into `field`.
template <std::size_t N>
void WritePick(const QListWidget& list, const std::array<MaterialEntry, N>& table,
               QLineEdit& field) {
    const QList<QListWidgetItem*> picked = list.selectedItems();
    if (picked.isEmpty()) return;
    const int row = list.row(picked.front());
    if (row < 0 || row >= static_cast<int>(N)) return;
    field.setText(QString::fromLatin1(table[static_cast<std::size_t>(row)].value));
}

}  // namespace

std::string FormatRbtField(double rbt) {
    return FormatFixedLeft4(rbt, rbt < 10 ? 2 : 1);
}

std::string FormatRswField(double rsw) {
    return FormatFixedLeft4(rsw, 0);
}

CMaterialsDlg::CMaterialsDlg(QWidget* parent) : QDialog(parent) {
    const DialogUnits units = SetUpTemplate(*this, DialogFont(), 180, 129);
    setWindowTitle(QStringLiteral("Расчетные сопротивления материала"));

    QPushButton* ok = AddButton(this, units, "OK", "ok", 7);
    ok->setDefault(true);
    QPushButton* cancel = AddButton(this, units, "Cancel", "cancel", 24);
    AddLabel(this, units, "Rbt =", 7, 7, 18, 8);
    editRbt_ = AddEdit(this, units, "edit1005", 7);
    AddLabel(this, units, "Rsw = ", 7, 25, 23, 8);
    editRsw_ = AddEdit(this, units, "edit1006", 22);
    AddLabel(this, units, "кг/см2", 75, 7, 25, 8);
    AddLabel(this, units, "кг/см2", 75, 25, 25, 8);
    note_ = AddLabel(this, units, "- по умолчанию бетон B25, арматура A-III", 14, 44, 139, 8);
    note_->setObjectName(QStringLiteral("note1041"));
    concrete_ = AddList(this, units, "list1039", 7, 30, 47);
    reinforcement_ = AddList(this, units, "list1040", 124, 45, 48);
    AddLabel(this, units, "Бетон:", 7, 63, 23, 8);
    AddLabel(this, units, "Арматура:", 137, 63, 36, 8);

    connect(ok, &QPushButton::clicked, this, &CMaterialsDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CMaterialsDlg::reject);
    connect(concrete_, &QListWidget::itemSelectionChanged, this, &CMaterialsDlg::OnConcretePicked);
    connect(reinforcement_, &QListWidget::itemSelectionChanged, this,
            &CMaterialsDlg::OnReinforcementPicked);
}

void CMaterialsDlg::showEvent(QShowEvent* event) {
    if (!initialised_) {
        initialised_ = true;
        OnInitDialog();
    }
    QDialog::showEvent(event);
}

void CMaterialsDlg::OnInitDialog() {
    FillList(*concrete_, kConcreteClasses);
    FillList(*reinforcement_, kReinforcementClasses);
    editRbt_->setText(QString::fromStdString(FormatRbtField(Rbt)));
    editRsw_->setText(QString::fromStdString(FormatRswField(Rsw)));
    // The note names the defaults, so it stays only while both values are exactly those.
    if (Rbt != kDefaultRbt || Rsw != kDefaultRsw) note_->hide();
    findChild<QPushButton*>(QStringLiteral("ok"))->setFocus(Qt::OtherFocusReason);
}

void CMaterialsDlg::accept() {
    if (!ReadNumberFields(this, {{editRbt_, &Rbt}, {editRsw_, &Rsw}})) return;
    QDialog::accept();
}

void CMaterialsDlg::OnConcretePicked() {
    WritePick(*concrete_, kConcreteClasses, *editRbt_);
}

void CMaterialsDlg::OnReinforcementPicked() {
    WritePick(*reinforcement_, kReinforcementClasses, *editRsw_);
}

bool RunMaterialsDialog(QWidget* parent, JobRecord& job) {
    CMaterialsDlg dialog(parent);
    dialog.Rsw = job.Rsw;
    dialog.Rbt = job.Rbt;
    if (dialog.exec() != QDialog::Accepted) return false;
    job.Rsw = dialog.Rsw;
    job.Rbt = dialog.Rbt;
    job.resultsValid = false;
    return true;
}

}  // namespace zarkelon
