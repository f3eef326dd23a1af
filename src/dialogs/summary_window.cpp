// "Сводная таблица": its layout, sorting, grouping, export and the choice of a row.
#include "dialogs/summary_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "dialogs/results_export.h"
#include "dialogs/summary_edit.h"
#include "dialogs/summary_set_dialog.h"
#include "jobs/column_cases.h"
#include "widgets/check_settings.h"
#include "widgets/field_binding.h"
#include "widgets/list_history.h"
#include "widgets/message_box.h"
#include "widgets/read_progress_dialog.h"

namespace zarkelon {
namespace {

using C = SummaryColumn;

// The widest text each column is made for, besides its header: a column fits its usual
// values without being measured over the whole list.
// clang-format off
constexpr const char* kWidestTexts[kSummaryColumnCount] = {
    "1000000",   "Колонна по оси Б-12, этаж 3, сочетание 2",
    "1000 ▸▸",   "на асим. углу",
    "Фунд. плита",
    "100 × 100", "100",
    "1000.5",    "1000.5",
    "1000.5",
    "1000.5",    "-100.25",
    "-100.25",
    "10.75*",    "2900*",
    "1000.0",
    "1000.0",    "1000.0",
    "100.0",     "не обеспечена",
    "1000.0",    "не обеспечена",
};
// clang-format on

// The position's and the slab kind's cells are edited from their lists, the other inputs as
// texts.
class SummaryDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        const std::span<const InputChoice> choices = ChoicesOfCell(index);
        if (choices.empty()) return QStyledItemDelegate::createEditor(parent, option, index);
        auto* list = new QComboBox(parent);
        list->setAccessibleName(
            index.model()->headerData(index.column(), Qt::Horizontal).toString());
        for (const InputChoice& choice : choices)
            list->addItem(QString::fromUtf8(choice.text), choice.value);
        return list;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (auto* list = qobject_cast<QComboBox*>(editor)) {
            list->setCurrentIndex(std::max(0, list->findData(index.data(Qt::EditRole))));
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        if (auto* list = qobject_cast<QComboBox*>(editor)) {
            model->setData(index, list->currentData());
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }

private:
    static std::span<const InputChoice> ChoicesOfCell(const QModelIndex& index) {
        const std::optional<SummaryInput> input =
            InputOfColumn(static_cast<SummaryColumn>(index.column()));
        return input ? ChoicesOf(*input) : std::span<const InputChoice>();
    }
};

// How a step names the input it changes: "h0", "Rbt", "название".
QString StepName(SummaryInput input) {
    const QString name = InputLabel(input).section(QLatin1Char(','), 0, 0);
    const bool word = input == SummaryInput::Title || input == SummaryInput::Position ||
                      input == SummaryInput::SlabKind;
    return word ? name.toLower() : name;
}

QString StepName(SummaryColumn column) {
    if (column == SummaryColumn::Section) return QStringLiteral("a × b");
    const std::optional<SummaryInput> input = InputOfColumn(column);
    return input ? StepName(*input) : QString();
}

constexpr int kWindowHeight = 440;

}  // namespace

SummaryWindow::SummaryWindow(const JobList& list, ListHistory& history, const CheckSettings& checks,
                             QWidget* parent)
    : QWidget(parent),
      list_(list),
      history_(history),
      checks_(checks),
      model_(list, checks.GammaB1()) {
    setObjectName(QStringLiteral("summaryWindow"));
    setWindowTitle(QStringLiteral("Сводная таблица"));

    byColumns_ = new QCheckBox(QStringLiteral("По колоннам"), this);
    byColumns_->setObjectName(QStringLiteral("byColumns"));
    byColumns_->setToolTip(
        QStringLiteral("Задания с одинаковым названием - одна колонна: показать для каждой "
                       "колонны случай с наибольшим использованием"));
    // Which usage chooses a column's governing case: the program's method or the code's.
    const auto governing = [this](const char* name, const char* text, const char* tip) {
        auto* button = new QRadioButton(QString::fromUtf8(text), this);
        button->setObjectName(QString::fromLatin1(name));
        button->setAccessibleName(QString::fromUtf8(text));
        button->setToolTip(QString::fromUtf8(tip));
        button->setEnabled(false);
        return button;
    };
    byDesign_ = governing("governedByDesign", "по методу программы",
                          "Для каждой колонны показать случай с наибольшим использованием "
                          "по методу программы");
    bySp63_ = governing("governedBySp63", "по СП 63",
                        "Для каждой колонны показать случай с наибольшим использованием "
                        "по СП 63.13330.2018");
    byDesign_->setChecked(true);
    rowCount_ = new QLabel(this);
    rowCount_->setObjectName(QStringLiteral("rowCount"));
    export_ = new QPushButton(QStringLiteral("Экспорт в CSV..."), this);
    export_->setObjectName(QStringLiteral("exportCsv"));
    export_->setAutoDefault(false);

    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("summaryTable"));
    table_->setAccessibleName(QStringLiteral("Сводная таблица"));
    // Rows of one height, never measured: a million of them cost nothing until shown. Set
    // before the model comes, as each is a walk over every row once the rows are there.
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->setModel(&model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Not the double click, which chooses the row's entry.
    table_->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    table_->setItemDelegate(new SummaryDelegate(table_));
    table_->setWordWrap(false);
    table_->setAlternatingRowColors(true);
    QHeaderView* header = table_->horizontalHeader();
    header->setSectionsMovable(false);
    // The titles take the room the numbers leave, also when the cases' column comes or goes.
    header->setStretchLastSection(false);
    // A click on a header sorts through OnSortIndicatorChanged rather than the view's own
    // sorting, so that a long sort shows its progress and a cancelled one puts the indicator
    // back.
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    header->setSortIndicator(0, Qt::AscendingOrder);
    table_->setColumnHidden(static_cast<int>(C::Cases), true);
    table_->installEventFilter(this);
    SetColumnWidths();
    table_->horizontalHeader()->setSectionResizeMode(static_cast<int>(C::Title),
                                                     QHeaderView::Stretch);

    auto* top = new QHBoxLayout;
    top->addWidget(byColumns_);
    top->addWidget(byDesign_);
    top->addWidget(bySp63_);
    top->addStretch();
    top->addWidget(rowCount_);
    top->addSpacing(12);
    top->addWidget(export_);
    auto* edits = new QHBoxLayout;
    BuildEditing();
    edits->addWidget(undoButton_);
    edits->addWidget(redoButton_);
    edits->addSpacing(12);
    edits->addWidget(editSelected_);
    edits->addWidget(openColumn_);
    edits->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(edits);
    layout->addWidget(table_);

    connect(header, &QHeaderView::sortIndicatorChanged, this,
            &SummaryWindow::OnSortIndicatorChanged);
    connect(byColumns_, &QCheckBox::toggled, this, &SummaryWindow::OnGroupingToggled);
    // Only the button switched on tells: the other's switching off is the same choice.
    connect(byDesign_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) OnGoverningChosen(CheckMethod::Design);
    });
    connect(bySp63_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) OnGoverningChosen(CheckMethod::Sp63);
    });
    connect(&checks_, &CheckSettings::gammaB1Changed, this, &SummaryWindow::OnGammaB1Changed);
    connect(export_, &QPushButton::clicked, this, &SummaryWindow::OnExport);
    connect(table_, &QTableView::doubleClicked, this, &SummaryWindow::ChooseRow);
    connect(table_, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (index.column() == static_cast<int>(C::Cases)) ToggleColumnOf(index.row());
    });
    connect(&model_, &QAbstractItemModel::modelAboutToBeReset, this,
            &SummaryWindow::RememberCurrent);
    connect(&model_, &QAbstractItemModel::modelReset, this, &SummaryWindow::RestoreCurrent);
    connect(&model_, &QAbstractItemModel::modelReset, this, &SummaryWindow::ShowRowCount);
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &SummaryWindow::FollowSelection);
    connect(&model_, &QAbstractItemModel::modelReset, this, &SummaryWindow::FollowSelection);
    ShowRowCount();
    FollowSelection();
    resize(FittingWidth(), kWindowHeight);
}

void SummaryWindow::BuildEditing() {
    QUndoStack& stack = history_.Stack();
    const auto step = [this](QAction*& action, const char* name, const char* text,
                             QList<QKeySequence> keys, QToolButton*& button,
                             const char* buttonName) {
        action = new QAction(QString::fromUtf8(text), this);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcuts(keys);
        // Inside the window, docked or not, and not over the main window's own keys.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
        button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(buttonName));
        button->setDefaultAction(action);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setAccessibleName(QString::fromUtf8(text));
    };
    step(undo_, "actionUndo", "Отменить", {QKeySequence(Qt::CTRL | Qt::Key_Z)}, undoButton_,
         "undo");
    step(redo_, "actionRedo", "Повторить",
         {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
         redoButton_, "redo");
    const auto follow = [](QAction* action, const QString& verb, bool can, const QString& text) {
        action->setEnabled(can);
        action->setToolTip(text.isEmpty() ? verb : verb + QStringLiteral(": ") + text);
    };
    const auto followUndo = [this, &stack, follow] {
        follow(undo_, QStringLiteral("Отменить"), stack.canUndo(), stack.undoText());
    };
    const auto followRedo = [this, &stack, follow] {
        follow(redo_, QStringLiteral("Повторить"), stack.canRedo(), stack.redoText());
    };
    connect(undo_, &QAction::triggered, &stack, &QUndoStack::undo);
    connect(redo_, &QAction::triggered, &stack, &QUndoStack::redo);
    connect(&stack, &QUndoStack::indexChanged, this, followUndo);
    connect(&stack, &QUndoStack::indexChanged, this, followRedo);
    connect(&stack, &QUndoStack::cleanChanged, this, followUndo);
    connect(&stack, &QUndoStack::cleanChanged, this, followRedo);
    followUndo();
    followRedo();

    editSelected_ = new QPushButton(QStringLiteral("Изменить выбранные..."), this);
    editSelected_->setObjectName(QStringLiteral("editSelected"));
    editSelected_->setAccessibleName(QStringLiteral("Изменить выбранные"));
    editSelected_->setToolTip(
        QStringLiteral("Задать одно исходное данное всем выбранным заданиям"));
    editSelected_->setAutoDefault(false);
    openColumn_ = new QPushButton(QStringLiteral("Сочетания колонны"), this);
    openColumn_->setObjectName(QStringLiteral("openColumn"));
    openColumn_->setAccessibleName(QStringLiteral("Сочетания колонны"));
    openColumn_->setToolTip(
        QStringLiteral("Показать или спрятать все сочетания нагрузок колонны текущей строки"));
    openColumn_->setAutoDefault(false);
    connect(editSelected_, &QPushButton::clicked, this, &SummaryWindow::OnEditSelected);
    connect(openColumn_, &QPushButton::clicked, this,
            [this] { ToggleColumnOf(table_->currentIndex().row()); });

    connect(&history_, &ListHistory::entriesReplaced, this, &SummaryWindow::OnEntriesReplaced);
    connect(&history_, &ListHistory::entryRemoved, this, &SummaryWindow::OnListChanged);
    connect(&history_, &ListHistory::entryInserted, this, &SummaryWindow::OnListChanged);
    // The edit is taken once its editor has closed: a refusal or a question is modal, and
    // the editor would otherwise lose its focus under it and hand the same text in again.
    model_.SetCellEditor([this](std::size_t entry, SummaryColumn column, const QVariant& value) {
        QMetaObject::invokeMethod(
            this, [this, entry, column, value] { EditCell(entry, column, value); },
            Qt::QueuedConnection);
        return true;
    });
}

void SummaryWindow::SetLoadedEntry(std::size_t number) {
    model_.SetLoadedEntry(number);
}

void SummaryWindow::OnEntriesReplaced(const std::vector<std::size_t>& indices) {
    if (!isVisible()) {
        stale_ = true;
        return;
    }
    const bool grouped = model_.Grouped();
    ReadProgressDialog progress(this, QStringLiteral("Обновление сводной таблицы..."));
    model_.EntriesChanged(indices, progress.Callback());
    if (grouped) ShowArrangement();
}

void SummaryWindow::EditCell(std::size_t entry, SummaryColumn column, const QVariant& value) {
    if (entry >= list_.Size()) return;
    const std::optional<SummaryInput> input = InputOfColumn(column);
    if (!input) return;
    const JobEntry& before = list_.At(entry);
    JobEntry edited = before;
    if (!ChoicesOf(*input).empty()) {
        SetInputChoice(edited, *input, value.toInt());
    } else {
        const QString refusal = SetInputFromText(edited, column, value.toString());
        if (!refusal.isEmpty()) {
            const QString caption = *input == SummaryInput::Title
                                        ? windowTitle()
                                        : QString::fromUtf8(kNumberMessageCaption);
            ShowMessage(this, caption, refusal, MessageIcon::Warning);
            return;
        }
    }
    if (edited == before) return;
    std::vector<std::pair<std::size_t, JobEntry>> changes = {{entry, edited}};
    QString text = QStringLiteral("Изменить %1 в задании №%2").arg(StepName(column)).arg(entry + 1);
    if (IsColumnInput(*input)) {
        const std::vector<std::size_t> cases = CasesOfColumn(list_, edited.title);
        const QString title = QString::fromStdString(edited.title);
        if (cases.size() > 1 && AskYesNo(this, QString::fromUtf8(kApplicationCaption),
                                         QString::fromUtf8(kApplyToColumnQuestion)
                                             .arg(static_cast<qulonglong>(cases.size()))
                                             .arg(title))) {
            for (const std::size_t other : cases) {
                if (other == entry) continue;
                JobEntry changed = list_.At(other);
                CopyColumnInputs(edited, changed);
                changes.emplace_back(other, std::move(changed));
            }
            text = QStringLiteral("Изменить %1 во всех сочетаниях колонны «%2»")
                       .arg(StepName(column), title);
        }
    }
    history_.Replace(text, std::move(changes));
}

void SummaryWindow::OnEditSelected() {
    const std::vector<std::size_t> entries = SelectedEntries();
    if (entries.empty()) return;
    SetInputDialog dialog(entries.size(), this);
    if (dialog.exec() != QDialog::Accepted) return;
    const bool choice = !ChoicesOf(dialog.Input()).empty();
    SetSelectedInput(dialog.Input(), choice ? QVariant(dialog.Choice()) : QVariant(dialog.Text()));
}

std::vector<std::size_t> SummaryWindow::SelectedEntries() const {
    const QModelIndexList rows = table_->selectionModel()->selectedRows();
    std::vector<std::size_t> entries;
    entries.reserve(static_cast<std::size_t>(rows.size()));
    // Grouped, the row of a closed column stands for every case of it.
    std::unordered_set<std::string_view> columns;
    for (const QModelIndex& row : rows) {
        const std::size_t entry = model_.EntryAt(row.row());
        if (entry >= list_.Size()) continue;
        if (model_.Grouped() && model_.CasesAt(row.row()) > 1 && !model_.IsOpen(row.row())) {
            columns.insert(list_.At(entry).title);
        } else {
            entries.push_back(entry);
        }
    }
    if (!columns.empty()) {
        std::size_t index = 0;
        for (const JobEntry& entry : list_) {
            if (columns.count(entry.title) != 0) entries.push_back(index);
            ++index;
        }
    }
    return entries;
}

bool SummaryWindow::SetSelectedInput(SummaryInput input, const QVariant& value) {
    const std::vector<std::size_t> entries = SelectedEntries();
    const bool choice = !ChoicesOf(input).empty();
    std::vector<std::pair<std::size_t, JobEntry>> changes;
    changes.reserve(entries.size());
    for (const std::size_t entry : entries) {
        if (!TakesInput(list_.At(entry), input)) continue;
        JobEntry changed = list_.At(entry);
        if (choice) {
            SetInputChoice(changed, input, value.toInt());
        } else if (!SetInputFromText(changed, input, value.toString()).isEmpty()) {
            return false;
        }
        changes.emplace_back(entry, std::move(changed));
    }
    const QString text = QStringLiteral("Изменить %1 в выбранных заданиях (%2)")
                             .arg(StepName(input))
                             .arg(static_cast<qulonglong>(changes.size()));
    return history_.Replace(text, std::move(changes));
}

void SummaryWindow::ToggleColumnOf(int row) {
    // A case row stands for its column: the governing row above it.
    while (row > 0 && model_.IsCaseRow(row)) --row;
    model_.ToggleColumn(row);
}

void SummaryWindow::FollowSelection() {
    editSelected_->setEnabled(table_->selectionModel()->hasSelection());
    openColumn_->setEnabled(model_.Grouped());
}

void SummaryWindow::OnListChanged() {
    if (!isVisible()) {
        stale_ = true;
        return;
    }
    stale_ = false;
    Refresh();
}

void SummaryWindow::showEvent(QShowEvent* event) {
    // A change of the list makes everything again, by the factor of now.
    if (stale_) {
        stale_ = false;
        gammaStale_ = false;
        Refresh();
    } else if (gammaStale_) {
        gammaStale_ = false;
        FollowGammaB1();
    }
    QWidget::showEvent(event);
}

void SummaryWindow::Refresh() {
    ReadProgressDialog progress(this, QStringLiteral("Обновление сводной таблицы..."));
    model_.Refresh(checks_.GammaB1(), progress.Callback());
    ShowArrangement();
}

void SummaryWindow::OnGammaB1Changed() {
    if (!isVisible()) {
        gammaStale_ = true;
        return;
    }
    FollowGammaB1();
}

void SummaryWindow::FollowGammaB1() {
    ReadProgressDialog progress(this, QStringLiteral("Обновление сводной таблицы..."));
    model_.SetGammaB1(checks_.GammaB1(), progress.Callback());
    ShowArrangement();
}

// Enter chooses the current row, as a double click does (the table would only pass it on).
bool SummaryWindow::eventFilter(QObject* watched, QEvent* event) {
    // An open editor's Enter, which its line passes on, takes the edit and chooses nothing.
    const QWidget* focus = QApplication::focusWidget();
    const bool editing = focus && focus != table_ && table_->isAncestorOf(focus);
    if (watched == table_ && event->type() == QEvent::KeyPress && !editing) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ChooseRow(table_->currentIndex());
            return true;
        }
        // + opens the current row's column, - closes it.
        const int row = table_->currentIndex().row();
        if (model_.Grouped() && (key == Qt::Key_Plus || key == Qt::Key_Minus)) {
            int lead = row;
            while (lead > 0 && model_.IsCaseRow(lead)) --lead;
            if (model_.IsOpen(lead) == (key == Qt::Key_Minus)) ToggleColumnOf(lead);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SummaryWindow::OnSortIndicatorChanged(int section, Qt::SortOrder order) {
    ReadProgressDialog progress(this, QStringLiteral("Сортировка сводной таблицы..."));
    model_.Sort(section, order, progress.Callback());
    ShowArrangement();
}

void SummaryWindow::OnGroupingToggled(bool grouped) {
    // Without groups the cases column is hidden, and its order would be the list's.
    int column = model_.SortedColumn();
    Qt::SortOrder order = model_.SortedOrder();
    if (!grouped && column == static_cast<int>(C::Cases)) {
        column = 0;
        order = Qt::AscendingOrder;
    }
    ReadProgressDialog progress(this, QStringLiteral("Группировка заданий по колоннам..."));
    model_.Arrange(grouped, column, order, progress.Callback());
    ShowArrangement();
}

void SummaryWindow::OnGoverningChosen(CheckMethod method) {
    ReadProgressDialog progress(this, QStringLiteral("Группировка заданий по колоннам..."));
    model_.SetGoverningMethod(method, progress.Callback());
    ShowArrangement();
}

// The header's indicator, the check box, the governing method and the cases column as the
// model's rows are: after a step that was cancelled, as they were before it.
void SummaryWindow::ShowArrangement() {
    {
        const QSignalBlocker quiet(table_->horizontalHeader());
        table_->horizontalHeader()->setSortIndicator(model_.SortedColumn(), model_.SortedOrder());
    }
    {
        const QSignalBlocker quiet(byColumns_);
        byColumns_->setChecked(model_.Grouped());
    }
    {
        const QSignalBlocker quietDesign(byDesign_);
        const QSignalBlocker quietSp63(bySp63_);
        const bool sp63 = model_.GoverningMethod() == CheckMethod::Sp63;
        // Exclusive buttons: the one switched on switches the other off.
        (sp63 ? bySp63_ : byDesign_)->setChecked(true);
        byDesign_->setEnabled(model_.Grouped());
        bySp63_->setEnabled(model_.Grouped());
    }
    table_->setColumnHidden(static_cast<int>(C::Cases), !model_.Grouped());
    FollowSelection();
}

void SummaryWindow::OnExport() {
    ExportResultsCsv(this, list_, model_.Entries(), suggestedCsvPath_);
}

void SummaryWindow::ChooseRow(const QModelIndex& index) {
    if (!index.isValid() || index.row() >= model_.rowCount()) return;
    const std::size_t entry = model_.EntryAt(index.row());
    if (entry < list_.Size()) emit entryChosen(entry + 1);
}

void SummaryWindow::ShowRowCount() {
    const auto entries = static_cast<qulonglong>(list_.Size());
    if (model_.Grouped()) {
        rowCount_->setText(QStringLiteral("Колонн: %1 (заданий: %2)")
                               .arg(static_cast<qulonglong>(model_.ColumnRows()))
                               .arg(entries));
    } else {
        rowCount_->setText(QStringLiteral("Заданий: %1").arg(entries));
    }
}

void SummaryWindow::SetColumnWidths() {
    const QFontMetrics cells = table_->fontMetrics();
    const QFontMetrics headers = table_->horizontalHeader()->fontMetrics();
    // Room for the padding and the sort indicator.
    constexpr int kCellPadding = 20;
    constexpr int kHeaderPadding = 28;
    for (int column = 0; column < kSummaryColumnCount; ++column) {
        int headerWidth = 0;
        for (const QString& line :
             model_.headerData(column, Qt::Horizontal).toString().split(QLatin1Char('\n')))
            headerWidth = std::max(headerWidth, headers.horizontalAdvance(line));
        const int width = std::max(
            cells.horizontalAdvance(QString::fromUtf8(kWidestTexts[column])) + kCellPadding,
            headerWidth + kHeaderPadding);
        table_->setColumnWidth(column, width);
        columnsWidth_ += width;
    }
}

// As wide as every column, the cases' too, so that "По колоннам" needs no scrolling; without
// it the last column takes the room. On the screen.
int SummaryWindow::FittingWidth() const {
    const QMargins margins = layout()->contentsMargins();
    const int width = columnsWidth_ + 2 * table_->frameWidth() +
                      table_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + margins.left() +
                      margins.right() + 2;
    if (const QScreen* screen = this->screen())
        return std::min(width, screen->availableGeometry().width() - 40);
    return width;
}

void SummaryWindow::RememberCurrent() {
    const QModelIndex current = table_->currentIndex();
    currentEntry_ = current.isValid() && current.row() < model_.rowCount()
                        ? model_.EntryAt(current.row())
                        : static_cast<std::size_t>(-1);
    selectedEntries_.clear();
    for (const QItemSelectionRange& range : table_->selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row)
            if (row < model_.rowCount()) selectedEntries_.push_back(model_.EntryAt(row));
}

void SummaryWindow::RestoreCurrent() {
    // The rows selected before, where they are now, in as few ranges as they make.
    std::vector<int> rows;
    rows.reserve(selectedEntries_.size());
    for (const std::size_t entry : selectedEntries_)
        if (entry < list_.Size() && model_.RowOf(entry) >= 0) rows.push_back(model_.RowOf(entry));
    std::sort(rows.begin(), rows.end());
    QItemSelection selection;
    for (std::size_t i = 0; i < rows.size();) {
        std::size_t end = i + 1;
        while (end < rows.size() && rows[end] == rows[end - 1] + 1) ++end;
        selection.append(QItemSelectionRange(model_.index(rows[i], 0),
                                             model_.index(rows[end - 1], kSummaryColumnCount - 1)));
        i = end;
    }
    selectedEntries_.clear();
    const int row = currentEntry_ < list_.Size() ? model_.RowOf(currentEntry_) : -1;
    const QModelIndex index = row >= 0 ? model_.index(row, 0) : QModelIndex();
    if (!index.isValid() || selection.size() > 1 ||
        (selection.size() == 1 && !selection.contains(index))) {
        if (index.isValid())
            table_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        table_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
        if (!index.isValid()) return;
    } else {
        table_->selectionModel()->setCurrentIndex(
            index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    table_->scrollTo(index);
}

}  // namespace zarkelon
