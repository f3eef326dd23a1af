// The loads dialog and the "Нагрузки" command.
#include "dialogs/loads_dialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include "core/units.h"
#include "dialogs/loads_pictures.h"
#include "widgets/dialog_units.h"
#include "widgets/group_frame.h"
#include "widgets/number_field_reader.h"

namespace zarkelon {
namespace {

// The picture sits at a fixed pixel position below the fields, whatever the font.
constexpr int kPictureX = 10;
constexpr int kPictureY = 110;

QLabel* AddLabel(QWidget* dialog, const DialogUnits& units, const char* text, int x, int y, int w,
                 int h) {
    auto* label = new QLabel(QString::fromUtf8(text), dialog);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceControl(*label, units, x, y, w, h);
    return label;
}

QLineEdit* AddEdit(QWidget* dialog, const DialogUnits& units, const char* name, int x, int y) {
    auto* edit = new QLineEdit(dialog);
    edit->setObjectName(QString::fromLatin1(name));
    PlaceControl(*edit, units, x, y, 40, 14);
    return edit;
}

QPushButton* AddButton(QWidget* dialog, const DialogUnits& units, const char* text,
                       const char* name, int y) {
    auto* button = new QPushButton(QString::fromLatin1(text), dialog);
    button->setObjectName(QString::fromLatin1(name));
    PlaceControl(*button, units, 233, y, 50, 14);
    return button;
}

// Each radio button is a group of its own; the dialog keeps them exclusive itself.
QRadioButton* AddRadio(QWidget* dialog, const DialogUnits& units, const char* text,
                       const char* name, int y, int w) {
    auto* radio = new QRadioButton(QString::fromUtf8(text), dialog);
    radio->setObjectName(QString::fromLatin1(name));
    radio->setAutoExclusive(false);
    PlaceControl(*radio, units, 118, y, w, 10);
    return radio;
}

}  // namespace

CLoadsDlg::CLoadsDlg(QWidget* parent) : QDialog(parent) {
    const DialogUnits units = SetUpTemplate(*this, DialogFont(), 290, 190);
    setWindowTitle(QStringLiteral("Нагрузки на колонну со стороны плиты"));

    QPushButton* ok = AddButton(this, units, "OK", "ok", 7);
    ok->setDefault(true);
    QPushButton* cancel = AddButton(this, units, "Cancel", "cancel", 24);
    AddLabel(this, units, "F = ", 7, 10, 13, 8);
    editF_ = AddEdit(this, units, "edit1007", 27, 7);
    AddLabel(this, units, "Mz =", 7, 29, 16, 8);
    editMz_ = AddEdit(this, units, "edit1008", 27, 27);
    AddLabel(this, units, "My =", 7, 48, 16, 8);
    editMy_ = AddEdit(this, units, "edit1009", 27, 47);
    AddLabel(this, units, "т", 70, 10, 8, 8);
    AddLabel(this, units, "т*м", 69, 29, 12, 8);
    AddLabel(this, units, "т*м", 69, 48, 12, 8);
    auto* group = new QGroupBox(QStringLiteral("Тип плиты"), this);
    PlaceControl(*group, units, 111, 7, 68, 55);
    FrameAsTemplateGroup(*group);
    floor_ = AddRadio(this, units, "Перекрытие", "radio1037", 20, 58);
    mat_ = AddRadio(this, units, "Фунд. плита", "radio1038", 42, 56);

    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("picture"));
    picture_->setGeometry(kPictureX, kPictureY, kLoadsPictureWidth, kLoadsPictureHeight);

    connect(ok, &QPushButton::clicked, this, &CLoadsDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CLoadsDlg::reject);
    connect(floor_, &QRadioButton::clicked, this, &CLoadsDlg::OnFloorSlab);
    connect(mat_, &QRadioButton::clicked, this, &CLoadsDlg::OnFoundationMat);
}

void CLoadsDlg::showEvent(QShowEvent* event) {
    if (!initialised_) {
        initialised_ = true;
        OnInitDialog();
    }
    QDialog::showEvent(event);
}

void CLoadsDlg::OnInitDialog() {
    ShowBitmap(floorState == 0 ? kFloorLoadsBitmap : kMatLoadsBitmap);
    WriteNumberField(*editF_, F);
    WriteNumberField(*editMy_, My);
    WriteNumberField(*editMz_, Mz);
    floor_->setChecked(floorState == 0);
    mat_->setChecked(matState == 0);
    findChild<QPushButton*>(QStringLiteral("ok"))->setFocus(Qt::OtherFocusReason);
}

void CLoadsDlg::accept() {
    if (!ReadNumberFields(this, {{editF_, &F}, {editMy_, &My}, {editMz_, &Mz}})) return;
    floorState = floor_->isChecked() ? 0 : -1;
    matState = mat_->isChecked() ? 0 : -1;
    QDialog::accept();
}

void CLoadsDlg::OnFloorSlab() {
    floor_->setChecked(true);
    mat_->setChecked(false);
    ShowBitmap(kFloorLoadsBitmap);
}

void CLoadsDlg::OnFoundationMat() {
    mat_->setChecked(true);
    floor_->setChecked(false);
    ShowBitmap(kMatLoadsBitmap);
}

void CLoadsDlg::ShowBitmap(int bitmap) {
    picture_->setPixmap(QPixmap::fromImage(DrawLoadsPicture(bitmap)));
    shownBitmap_ = bitmap;
}

bool RunLoadsDialog(QWidget* parent, JobRecord& job) {
    CLoadsDlg dialog(parent);
    dialog.F = ToTonnes(job.F);
    dialog.Mz = ToTonneMetres(job.Mz);
    dialog.My = ToTonneMetres(job.My);
    const bool floor = IsFloorSlab(job.slabKind);
    dialog.floorState = floor ? 0 : -1;
    dialog.matState = floor ? -1 : 0;
    if (dialog.exec() != QDialog::Accepted) return false;
    job.F = FromTonnes(dialog.F);
    job.slabKind = dialog.floorState == 0 ? kSlabFloor : kSlabMat;
    job.resultsValid = false;
    job.Mz = FromTonneMetres(dialog.Mz);
    job.My = FromTonneMetres(dialog.My);
    return true;
}

}  // namespace zarkelon
