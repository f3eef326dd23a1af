// The About box laid out from its template in dialog units.
#include "dialogs/about_dialog.h"

#include <QLabel>
#include <QPushButton>

#include "gfx/icon_drawing.h"
#include "widgets/dialog_units.h"

namespace zarkelon {
namespace {

constexpr int kWidth = 194;
constexpr int kHeight = 90;
constexpr int kIconPixels = 32;  // the program icon is shown at its own size, unscaled

struct AboutText {
    const char* name;
    int x, y, width, height;
    const char* text;  // UTF-8
};

// The first block names the program in English and in Russian with its version; the credits
// name no persons.
constexpr AboutText kTexts[] = {
    {"text1", 40, 10, 110, 26,
     "\"Zarkelon\" Version 1.0,\nПродавливание, версия 1.0\nРазработчики Zarkelon"},
    {"text2", 40, 42, 146, 18, "Метод расчета и программа:\nразработчики программы Zarkelon"},
    {"text3", 40, 64, 146, 18, "Замечания и предложения направляйте\nразработчикам программы"},
};

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    const DialogUnits units = SetUpTemplate(*this, DialogFont(), kWidth, kHeight);
    setWindowTitle(QStringLiteral("О программе \"Zarkelon\""));

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("icon128"));
    icon->setPixmap(QPixmap::fromImage(DrawProgramIcon(kIconPixels)));
    icon->setGeometry(units.X(11), units.Y(10), kIconPixels, kIconPixels);

    for (const AboutText& block : kTexts) {
        auto* label = new QLabel(QString::fromUtf8(block.text), this);
        label->setObjectName(QString::fromLatin1(block.name));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        PlaceControl(*label, units, block.x, block.y, block.width, block.height);
    }

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    PlaceControl(*ok, units, 155, 7, 32, 14);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    ok->setFocus();
}

void ShowAboutDialog(QWidget* parent) {
    CAboutDlg dialog(parent);
    dialog.exec();
}

}  // namespace zarkelon
