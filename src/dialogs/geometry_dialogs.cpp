// The geometry dialogs' templates, their data exchange and the capital box's handlers.
#include "dialogs/geometry_dialogs.h"

#include <QCheckBox>
#include <QLineEdit>

#include "dialogs/geometry_pictures.h"

namespace zarkelon {
namespace {

constexpr int kH0 = 1000, kA = 1002, kB = 1003, kX0 = 1004, kY0 = 1005, kX1 = 1020;
constexpr int kCapital = 1018;

using K = ControlKind;

constexpr ControlTemplate kMiddleControls[] = {
    {K::DefaultButton, 1, "OK", 169, 7, 50, 14},
    {K::Button, 2, "Cancel", 169, 24, 50, 14},
    {K::Label, -1, "h0 =", 96, 10, 15, 8},
    {K::Edit, kH0, nullptr, 114, 7, 32, 14},
    {K::Label, -1, "a =", 15, 10, 11, 8},
    {K::Label, -1, "b =", 15, 26, 11, 8},
    {K::Edit, kA, nullptr, 33, 7, 32, 14},
    {K::Edit, kB, nullptr, 33, 23, 32, 14},
    {K::Picture, kMiddlePicture, nullptr, 7, 43, 211, 154},
    {K::Label, -1, "см", 149, 10, 10, 8},
    {K::Label, -1, "см", 68, 10, 10, 8},
    {K::Label, -1, "см", 68, 26, 10, 8},
};

constexpr ControlTemplate kEdgeControls[] = {
    {K::DefaultButton, 1, "OK", 167, 7, 50, 14},
    {K::Button, 2, "Cancel", 167, 24, 50, 14},
    {K::Label, -1, "h0 = ", 89, 26, 17, 8},
    {K::Edit, kH0, nullptr, 111, 24, 32, 14},
    {K::Label, -1, "a =", 7, 8, 20, 12},
    {K::Edit, kA, nullptr, 30, 8, 33, 14},
    {K::Label, -1, "b =", 7, 26, 11, 8},
    {K::Edit, kB, nullptr, 29, 24, 34, 14},
    {K::Label, -1, "x0 =", 89, 8, 18, 11},
    {K::Edit, kX0, nullptr, 111, 7, 32, 14},
    {K::Label, -1, "см", 145, 26, 10, 8},
    {K::Label, -1, "см", 65, 8, 10, 8},
    {K::Label, -1, "см", 66, 26, 10, 8},
    {K::Label, -1, "см", 145, 8, 10, 8},
    {K::Label, -1, "x1 =", 7, 51, 19, 11},
    {K::Edit, kX1, nullptr, 29, 49, 34, 14},
    {K::Label, -1, "см", 67, 51, 10, 8},
    {K::CheckBox, kCapital, "Имеется капитель", 103, 52, 79, 10},
    {K::Picture, kEdgePicture, nullptr, 18, 70, 187, 176},
};

constexpr ControlTemplate kCornerControls[] = {
    {K::DefaultButton, 1, "OK", 163, 7, 50, 14},
    {K::Button, 2, "Cancel", 163, 24, 50, 14},
    {K::Label, -1, "h0 =", 89, 9, 15, 8},
    {K::Edit, kH0, nullptr, 110, 7, 32, 14},
    {K::Label, -1, "a =", 7, 9, 11, 8},
    {K::Edit, kA, nullptr, 31, 7, 32, 14},
    {K::Label, -1, "x0 =", 7, 25, 14, 8},
    {K::Edit, kX0, nullptr, 31, 23, 32, 14},
    {K::CheckBox, kCapital, "Имеется капитель", 101, 44, 79, 10},
    {K::Label, -1, "x1 =", 7, 45, 14, 8},
    {K::Edit, kX1, nullptr, 31, 43, 33, 14},
    {K::Label, -1, "см", 144, 9, 10, 8},
    {K::Label, -1, "см", 66, 9, 10, 8},
    {K::Label, -1, "см", 65, 25, 10, 8},
    {K::Label, -1, "см", 65, 45, 10, 8},
    {K::Picture, kCornerPicture, nullptr, 19, 63, 179, 167},
};

constexpr ControlTemplate kAsymCornerControls[] = {
    {K::DefaultButton, 1, "OK", 163, 7, 50, 14},
    {K::Button, 2, "Cancel", 163, 24, 50, 14},
    {K::Label, -1, "h0 =", 85, 42, 15, 8},
    {K::Edit, kH0, nullptr, 107, 40, 32, 14},
    {K::Label, -1, "a =", 7, 9, 11, 8},
    {K::Edit, kA, nullptr, 25, 7, 32, 14},
    {K::Label, -1, "b =", 7, 25, 11, 8},
    {K::Edit, kB, nullptr, 25, 23, 32, 14},
    {K::Label, -1, "x0 =", 83, 9, 14, 8},
    {K::Edit, kX0, nullptr, 107, 7, 32, 14},
    {K::Label, -1, "y0 =", 83, 25, 14, 8},
    {K::Edit, kY0, nullptr, 107, 23, 32, 14},
    {K::Picture, kAsymCornerPicture, nullptr, 16, 60, 187, 167},
    {K::Label, -1, "см", 59, 8, 10, 8},
    {K::Label, -1, "см", 59, 23, 10, 8},
    {K::Label, -1, "см", 140, 10, 10, 8},
    {K::Label, -1, "см", 140, 25, 10, 8},
    {K::Label, -1, "см", 140, 42, 10, 8},
    {K::CentredLabel, -1, "НЕ РЕКОМЕНДУЕТСЯ К ПРИМЕНЕНИЮ!", 16, 233, 186, 10},
};

const DialogTemplate kMiddleTemplate{"Колонна внутри плана плиты", 226, 204, kMiddleControls};
const DialogTemplate kEdgeTemplate{"Колонна на ребре плиты", 224, 254, kEdgeControls};
const DialogTemplate kCornerTemplate{"Колонна на углу плиты", 220, 238, kCornerControls};
const DialogTemplate kAsymCornerTemplate{"Колонна на углу плиты (асимметричный случай)", 219, 249,
                                         kAsymCornerControls};

// Shared by the edge and corner dialogs: without a capital F acts on the centre line, so x1
// follows x0 keystroke by keystroke; with a capital the user enters x1 on its own.
void FollowX0WhileNoCapital(const QLineEdit& x0, QLineEdit& x1, const QCheckBox& capital) {
    if (!capital.isChecked()) x1.setText(x0.text());
}

}  // namespace

CGeometryDlg1::CGeometryDlg1(QWidget* parent)
    : TemplateDialog(kMiddleTemplate, GeometryPicture, parent) {}

void CGeometryDlg1::DoDataExchange(FieldExchange& exchange) {
    exchange.Number(Edit(kA), a);
    exchange.Number(Edit(kB), b);
    exchange.Number(Edit(kH0), h0);
}

CGeometryDlg2::CGeometryDlg2(QWidget* parent)
    : TemplateDialog(kEdgeTemplate, GeometryPicture, parent) {
    connect(&CheckBox(kCapital), &QCheckBox::clicked, this, [this] { OnCapitalClicked(); });
    connect(&Edit(kX0), &QLineEdit::textChanged, this, [this] {
        if (!Exchanging()) FollowX0WhileNoCapital(Edit(kX0), Edit(kX1), CheckBox(kCapital));
    });
}

void CGeometryDlg2::DoDataExchange(FieldExchange& exchange) {
    exchange.Number(Edit(kA), a);
    exchange.Number(Edit(kB), b);
    exchange.Number(Edit(kH0), h0);
    exchange.Number(Edit(kX0), x0);
    exchange.Number(Edit(kX1), x1);
    exchange.Check(CheckBox(kCapital), capital);
    if (!exchange.Failed()) SetEditReadOnly(Edit(kX1), capital == 0);
}

void CGeometryDlg2::OnCapitalClicked() {
    SetEditReadOnly(Edit(kX1), !CheckBox(kCapital).isChecked());
}

CGeometryDlg3::CGeometryDlg3(QWidget* parent)
    : TemplateDialog(kCornerTemplate, GeometryPicture, parent) {
    connect(&CheckBox(kCapital), &QCheckBox::clicked, this, [this] { OnCapitalClicked(); });
    connect(&Edit(kX0), &QLineEdit::textChanged, this, [this] {
        if (!Exchanging()) FollowX0WhileNoCapital(Edit(kX0), Edit(kX1), CheckBox(kCapital));
    });
}

void CGeometryDlg3::DoDataExchange(FieldExchange& exchange) {
    exchange.Number(Edit(kA), a);
    exchange.Number(Edit(kH0), h0);
    exchange.Number(Edit(kX0), x0);
    exchange.Number(Edit(kX1), x1);
    exchange.Check(CheckBox(kCapital), capital);
    if (!exchange.Failed()) SetEditReadOnly(Edit(kX1), capital == 0);
}

void CGeometryDlg3::OnCapitalClicked() {
    x1ReadOnly = x1ReadOnly ? 0 : 1;
    SetEditReadOnly(Edit(kX1), x1ReadOnly != 0);
}

CGeometryDlg4::CGeometryDlg4(QWidget* parent)
    : TemplateDialog(kAsymCornerTemplate, GeometryPicture, parent) {}

void CGeometryDlg4::DoDataExchange(FieldExchange& exchange) {
    exchange.Number(Edit(kA), a);
    exchange.Number(Edit(kB), b);
    exchange.Number(Edit(kH0), h0);
    exchange.Number(Edit(kX0), x0);
    exchange.Number(Edit(kY0), y0);
}

}  // namespace zarkelon
