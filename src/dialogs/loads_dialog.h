// The loads dialog: F, Mz and My in tonnes and tonne-metres, and the slab kind.
#pragma once

#include "core/job_record.h"
#include "widgets/dialog_template.h"

namespace zarkelon {

// "Нагрузки на колонну со стороны плиты". Works on its own copies of the loads; the caller
// sets them before exec() and reads them after OK. Controls: "editF", "editMz", "editMy",
// "radioFloor" (floor slab), "radioMat" (foundation mat), "ok", "cancel"; the load-direction
// picture is "picture". It opens with F focused and selected; OK checks F, then My, then Mz.
class CLoadsDlg : public TemplateDialog {
    Q_OBJECT

public:
    explicit CLoadsDlg(QWidget* parent = nullptr);

    // The dialog's loads: F in tonnes, My and Mz in tonne-metres.
    double F = 0;
    double My = 0;
    double Mz = 0;
    // The two radio buttons: selected or not.
    bool floorSlab = true;
    bool foundationMat = false;

    // The picture shown now: kFloorLoadsBitmap or kMatLoadsBitmap; 0 before the first show.
    int ShownBitmap() const { return shownBitmap_; }

protected:
    // The first show fills the fields and shows the picture of the slab kind set by the caller.
    void OnOpen() override;

private:
    void ShowBitmap(int bitmap);

    int shownBitmap_ = 0;
};

// The "Нагрузки" command: opens the dialog on the job's loads (kgf → t, kgf·cm → t·m) and slab
// kind. OK stores F × 1000 kgf, Mz and My × 100000 kgf·cm and the slab kind (floor slab when
// "Перекрытие" is selected, else foundation mat) and clears resultsValid; returns true, and
// the caller repaints. Cancel, Escape and the close box change nothing and return false.
bool RunLoadsDialog(QWidget* parent, JobRecord& job);

}  // namespace zarkelon
