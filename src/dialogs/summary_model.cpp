// The summary table's model: rows calculated on demand, sorting and grouping over the list.
#include "dialogs/summary_model.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "report/summary_order.h"

namespace zarkelon {
namespace {

using C = SummaryColumn;

struct ColumnHeader {
    const char* text;
    const char* tip;  // empty: none
};

// In SummaryColumn's order; the units under the names keep the numbers' columns narrow.
constexpr ColumnHeader kHeaders[kSummaryColumnCount] = {
    {"№", "Номер задания в списке"},
    {"Название", ""},
    {"Случаев", "Заданий (сочетаний нагрузок) с этим названием"},
    {"Положение", "Положение колонны в плане плиты"},
    {"a × b,\nсм", "Сечение колонны"},
    {"h0,\nсм", "Рабочая высота сечения плиты"},
    {"F,\nт", "Продавливающая сила"},
    {"Mz,\nт*м", "Изгибающий момент Mz"},
    {"My,\nт*м", "Изгибающий момент My"},
    {"Fult,\nт", "Допускаемая продавливающая сила (при фиксированном эксцентриситете)"},
    {"Исп. без\nарм., %", "Несущая способность использована без поперечной арматуры"},
    {"Исп. с макс.\nарм., %",
     "Несущая способность использована с поперечной арматурой максимальной площади"},
    {"AswRec,\nсм2", "Рекомендуемая площадь поперечной арматуры"},
    {"Прочность", "Вывод о прочности на продавливание"},
};

bool IsTextColumn(C column) {
    return column == C::Title || column == C::Position || column == C::Verdict;
}

// The columns whose first click puts the largest first: the usages, the recommendation, the
// verdict and the number of cases, where the heaviest cases are the ones looked for.
bool SortsDownFirst(C column) {
    switch (column) {
        case C::Cases:
        case C::Usage:
        case C::UsageMax:
        case C::AswRec:
        case C::Verdict:
            return true;
        default:
            return false;
    }
}

// A title as one line of text: the control characters a foreign file may hold (line breaks,
// escapes) show as U+FFFD, as in the list dialog.
QString TitleForDisplay(const std::string& title) {
    QString text = QString::fromStdString(title);
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control) c = QChar::ReplacementCharacter;
    return text;
}

}  // namespace

// Light enough for black text to read on them; the selection's highlight still shows over them.
const QColor SummaryModel::kFailColour{255, 190, 190};
const QColor SummaryModel::kReinforceColour{255, 240, 150};

SummaryModel::SummaryModel(const JobList& list, QObject* parent)
    : QAbstractTableModel(parent), list_(list) {
    Arrange();
}

int SummaryModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    // A job file counts its entries in 32 bits; a list longer than a view can number shows
    // its first rows.
    return static_cast<int>(std::min<std::size_t>(rows_.size(), std::numeric_limits<int>::max()));
}

int SummaryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kSummaryColumnCount;
}

QVariant SummaryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const std::size_t entry = rows_[static_cast<std::size_t>(index.row())];
    if (entry >= list_.Size()) return {};
    const auto column = static_cast<C>(index.column());
    switch (role) {
        case Qt::DisplayRole: {
            if (column == C::Cases)
                return grouped_ ? QString::number(CasesAt(index.row())) : QString();
            const std::string& text = RowOfEntry(entry).Text(column);
            return column == C::Title ? TitleForDisplay(text) : QString::fromStdString(text);
        }
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignVCenter |
                                       (IsTextColumn(column) ? Qt::AlignLeft : Qt::AlignRight));
        case Qt::BackgroundRole:
        case Qt::ForegroundRole: {
            const Verdict verdict = RowOfEntry(entry).verdict;
            if (verdict != Verdict::Fail && verdict != Verdict::Reinforce) return {};
            if (role == Qt::ForegroundRole) return QColor(Qt::black);
            return verdict == Verdict::Fail ? kFailColour : kReinforceColour;
        }
        default:
            break;
    }
    return {};
}

QVariant SummaryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= kSummaryColumnCount) return {};
    const ColumnHeader& header = kHeaders[section];
    if (role == Qt::DisplayRole) return QString::fromUtf8(header.text);
    if (role == Qt::ToolTipRole && *header.tip) return QString::fromUtf8(header.tip);
    if (role == Qt::InitialSortOrderRole)
        return static_cast<int>(SortsDownFirst(static_cast<C>(section)) ? Qt::DescendingOrder
                                                                        : Qt::AscendingOrder);
    return {};
}

void SummaryModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= kSummaryColumnCount) return;
    beginResetModel();
    sortColumn_ = column;
    descending_ = order == Qt::DescendingOrder;
    SortRows();
    endResetModel();
}

void SummaryModel::SetGrouped(bool grouped) {
    if (grouped == grouped_) return;
    beginResetModel();
    grouped_ = grouped;
    Arrange();
    endResetModel();
}

void SummaryModel::Refresh() {
    beginResetModel();
    ForgetComputed();
    Arrange();
    endResetModel();
}

int SummaryModel::RowOf(std::size_t entry) const {
    const auto place = std::find(rows_.begin(), rows_.end(), entry);
    if (place == rows_.end()) return -1;
    return static_cast<int>(place - rows_.begin());
}

std::size_t SummaryModel::CasesAt(int row) const {
    if (!grouped_) return 1;
    return static_cast<std::size_t>(cases_.at(EntryAt(row)));
}

const SummaryRow& SummaryModel::RowOfEntry(std::size_t entry) const {
    CachedRow& cached = cache_[entry % kCachedRows];
    if (cached.entry != entry) {
        cached.row = MakeSummaryRow(list_.At(entry), entry + 1);
        cached.entry = entry;
    }
    return cached.row;
}

const std::vector<double>& SummaryModel::Keys(SummaryColumn column) const {
    auto place = keys_.find(column);
    if (place == keys_.end()) place = keys_.emplace(column, SummaryColumnKeys(list_, column)).first;
    return place->second;
}

void SummaryModel::Arrange() {
    cases_.clear();
    if (grouped_) {
        TitleGroups groups = GroupByTitle(list_, Keys(C::Usage));
        cases_.assign(list_.Size(), std::numeric_limits<double>::quiet_NaN());
        for (std::size_t i = 0; i < groups.governing.size(); ++i)
            cases_[groups.governing[i]] = static_cast<double>(groups.cases[i]);
        rows_ = std::move(groups.governing);
    } else {
        rows_.resize(list_.Size());
        std::iota(rows_.begin(), rows_.end(), std::size_t{0});
    }
    SortRows();
}

void SummaryModel::SortRows() {
    switch (static_cast<C>(sortColumn_)) {
        case C::Number:
            // Ungrouped rows are made in the list's order; the groups come in the order of
            // their first entries, which is not that of their governing ones.
            if (!std::is_sorted(rows_.begin(), rows_.end())) std::sort(rows_.begin(), rows_.end());
            if (descending_) std::reverse(rows_.begin(), rows_.end());
            break;
        case C::Title:
            SortRowsByTitle(rows_, list_, descending_);
            break;
        case C::Cases:
            // Without groups every row is one case: the list's order stays.
            if (grouped_) SortRowsByKey(rows_, cases_, descending_);
            break;
        default:
            SortRowsByKey(rows_, Keys(static_cast<C>(sortColumn_)), descending_);
            break;
    }
}

void SummaryModel::ForgetComputed() {
    keys_.clear();
    for (CachedRow& cached : cache_) cached.entry = static_cast<std::size_t>(-1);
}

}  // namespace zarkelon
