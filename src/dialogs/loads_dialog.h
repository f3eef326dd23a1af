// The loads dialog: F, Mz and My in tonnes and tonne-metres, and the slab kind.
#pragma once

#include <QDialog>

#include "core/job_record.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace zarkelon {

// "Нагрузки на колонну со стороны плиты". Works on its own copies of the loads; the caller
// sets them before exec() and reads them after OK. Controls carry the template's ids in
// their object names: "edit1007" (F), "edit1008" (Mz), "edit1009" (My), "radio1037" (floor
// slab), "radio1038" (foundation mat), "ok", "cancel"; the load-direction picture is
// "picture".
class CLoadsDlg : public QDialog {
    Q_OBJECT

public:
    explicit CLoadsDlg(QWidget* parent = nullptr);

    // The dialog's loads: F in tonnes, My and Mz in tonne-metres.
    double F = 0;
    double My = 0;
    double Mz = 0;
    // Radio states as the exchange gives them: 0 selected, −1 not.
    int floorState = 0;
    int matState = -1;

    // The picture shown now: kFloorLoadsBitmap or kMatLoadsBitmap; 0 before the first show.
    int ShownBitmap() const { return shownBitmap_; }

    // OK: reads F, My and Mz (in that order) and the radio states. A field that is not a
    // number keeps the dialog open with that field focused and selected, the members untouched.
    void accept() override;

protected:
    // The first show fills the fields and shows the picture of the slab kind set by the caller.
    void showEvent(QShowEvent* event) override;

private:
    void OnInitDialog();
    void OnFloorSlab();
    void OnFoundationMat();
    void ShowBitmap(int bitmap);

    QLineEdit* editF_ = nullptr;
    QLineEdit* editMz_ = nullptr;
    QLineEdit* editMy_ = nullptr;
    QRadioButton* floor_ = nullptr;
    QRadioButton* mat_ = nullptr;
    QLabel* picture_ = nullptr;
    int shownBitmap_ = 0;
    bool initialised_ = false;
};

// The "Нагрузки" command: opens the dialog on the job's loads (kgf → t, kgf·cm → t·m) and slab
// kind. OK stores F × 1000 kgf, Mz and My × 100000 kgf·cm and the slab kind (floor slab when
// "Перекрытие" is selected, else foundation mat) and clears resultsValid; returns true, and
// the caller repaints. Cancel, Escape and the close box change nothing and return false.
bool RunLoadsDialog(QWidget* parent, JobRecord& job);

}  // namespace zarkelon
