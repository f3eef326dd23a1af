// The materials dialog: Rbt and Rsw in kgf/cm², typed or picked from the material tables.
#pragma once

#include <string>

#include "core/job_record.h"
#include "widgets/dialog_template.h"

namespace zarkelon {

// How the dialog shows Rbt on opening: two decimals below 10, one from 10 up ("%-4.2f" or
// "%-4.1f": left-justified, padded with blanks to four characters). 9.999 → "10.00",
// 10 → "10.0". Independent of the locale.
std::string FormatRbtField(double rbt);

// How the dialog shows Rsw on opening: no decimals, padded to four characters ("%-4.0f").
// 2192.7 → "2193", 900 → "900 ".
std::string FormatRswField(double rsw);

// "Расчетные сопротивления материала". Works on its own copies of Rbt and Rsw (kgf/cm²); the
// caller sets them before exec() and reads them after OK. Controls: "editRbt", "editRsw",
// "listConcrete" (concrete classes), "listReinforcement" (reinforcement classes),
// "noteDefaults" (the note on the defaults), "ok", "cancel". It opens with Rbt focused and
// selected; OK checks Rbt, then Rsw.
class CMaterialsDlg : public TemplateDialog {
    Q_OBJECT

public:
    explicit CMaterialsDlg(QWidget* parent = nullptr);

    double Rbt = 10.7;
    double Rsw = 2900;

protected:
    // The first show fills the lists and the fields and removes the note on the defaults
    // unless both values are exactly the defaults.
    void OnOpen() override;
};

// The "Материалы" command: opens the dialog on the job's Rbt and Rsw. OK stores what the
// fields hold and clears resultsValid; returns true, and the caller repaints. Cancel, Escape
// and the close box change nothing and return false.
bool RunMaterialsDialog(QWidget* parent, JobRecord& job);

}  // namespace zarkelon
