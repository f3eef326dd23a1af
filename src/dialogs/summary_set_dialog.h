// "Изменить выбранные...": one input and its value for every entry chosen in the summary.
#pragma once

#include <QDialog>

#include "report/summary_row.h"

class QComboBox;
class QLineEdit;

namespace zarkelon {

// "Изменить выбранные задания": the input from a list ("inputChoice": the section's a and b,
// h0, x0, x1, y0, the loads, Rbt, Rsw, the title, the position, the slab kind, each with its
// unit), its value typed ("inputValue") or, for the position and the slab kind, chosen
// ("inputValueChoice"), "ok" and "cancel"; `entries` is how many are chosen. OK refuses a value as
// the dialogs do (the number rule, the title's), telling why under the same captions, and keeps the
// dialog open with the value selected.
class SetInputDialog : public QDialog {
    Q_OBJECT

public:
    SetInputDialog(std::size_t entries, QWidget* parent);

    SummaryInput Input() const;
    // The value typed, for every input but the position and the slab kind.
    QString Text() const;
    // The position's or the slab kind's value chosen.
    int Choice() const;

    void accept() override;

private:
    void ShowInput();

    QComboBox* input_ = nullptr;
    QLineEdit* value_ = nullptr;
    QComboBox* choice_ = nullptr;
};

}  // namespace zarkelon
