// "Сводная таблица": the whole job list as a table of results, beside the main window.
#pragma once

#include <QString>
#include <QWidget>
#include <cstddef>

#include "dialogs/summary_model.h"
#include "jobs/job_list.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableView;

namespace zarkelon {

class CheckSettings;

// A window of its own (not modal), kept above its parent, the main window. It borrows the
// list, which outlives it, and shows it through a SummaryModel; whoever changes the list calls
// OnListChanged. The headers sort the rows (a second click turns the order round); "По
// колоннам" ("byColumns") shows one row per title, its governing load case with the number
// of its cases ("Случаев", a column shown only then), the case of the highest usage by the
// method chosen beside it, "по методу программы" ("governedByDesign", the default) or "по СП 63"
// ("governedBySp63"), a choice open while the rows are grouped; "Экспорт в CSV..." ("exportCsv")
// writes the rows shown, in their order, in the CSV report's columns (ExportResultsCsv), so
// that the file reads back like the report. A double click or Enter on a row asks for its
// entry to be loaded (entryChosen). "rowCount" tells how many rows and entries there are.
// The table is "summaryTable". The row that was current stays current through sorting,
// grouping and refreshing while it is shown. The current code's columns follow the γb1 of
// `checks`, which outlives the window: a change of it makes them again, and sorts or groups
// the rows again where they depend on them.
//
// Sorting, grouping, following a change of the list and the export show the progress dialog
// with "Отмена" once they have taken half a second (ReadProgressDialog), modal, so that
// nothing changes the list meanwhile. A cancelled sort or grouping leaves the rows, the sort
// indicator, the check box, the governing method and the current row as they were; a
// cancelled refresh, after a change of the list or of γb1, shows the list in its order,
// ungrouped.
class SummaryWindow : public QWidget {
    Q_OBJECT

public:
    SummaryWindow(const JobList& list, const CheckSettings& checks, QWidget* parent);

    SummaryModel& Model() { return model_; }
    QTableView& Table() { return *table_; }

    // Where the export's file dialog starts; empty: the dialog's own choice.
    void SetSuggestedCsvPath(const QString& path) { suggestedCsvPath_ = path; }

public slots:
    // The list changed: the table follows at once while the window is shown, else when it is
    // shown again.
    void OnListChanged();

signals:
    // The user chose the row of the list's entry `number` (from 1).
    void entryChosen(std::size_t number);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Refresh();
    void OnSortIndicatorChanged(int section, Qt::SortOrder order);
    void OnGroupingToggled(bool grouped);
    void OnGoverningChosen(CheckMethod method);
    void OnGammaB1Changed();
    void FollowGammaB1();
    void ShowArrangement();
    void OnExport();
    void ChooseRow(const QModelIndex& index);
    void ShowRowCount();
    void SetColumnWidths();
    int FittingWidth() const;
    void RememberCurrent();
    void RestoreCurrent();

    const JobList& list_;
    const CheckSettings& checks_;
    SummaryModel model_;
    QTableView* table_ = nullptr;
    QCheckBox* byColumns_ = nullptr;
    QRadioButton* byDesign_ = nullptr;
    QRadioButton* bySp63_ = nullptr;
    QLabel* rowCount_ = nullptr;
    QPushButton* export_ = nullptr;
    QString suggestedCsvPath_;
    int columnsWidth_ = 0;     // of every column, the hidden cases' too
    bool stale_ = false;       // the list changed while hidden
    bool gammaStale_ = false;  // γb1 changed while hidden
    std::size_t currentEntry_ = static_cast<std::size_t>(-1);  // across a reset
};

}  // namespace zarkelon
