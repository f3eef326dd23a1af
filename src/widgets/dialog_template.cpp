// Template dialogs: controls placed from dialog units, and the exchange on opening and OK.
#include "widgets/dialog_template.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include "widgets/dialog_units.h"

namespace zarkelon {
namespace {

QString ObjectName(const char* prefix, int number) {
    return QString::fromLatin1(prefix) + QString::number(number);
}

}  // namespace

TemplateDialog::TemplateDialog(const DialogTemplate& dialogTemplate, PictureMaker pictures,
                               QWidget* parent)
    : QDialog(parent) {
    const DialogUnits units =
        SetUpTemplate(*this, DialogFont(), dialogTemplate.width, dialogTemplate.height);
    setWindowTitle(QString::fromUtf8(dialogTemplate.title));
    int labels = 0;
    for (const ControlTemplate& c : dialogTemplate.controls) {
        const QString text = QString::fromUtf8(c.text ? c.text : "");
        QWidget* control = nullptr;
        switch (c.kind) {
            case ControlKind::DefaultButton:
            case ControlKind::Button: {
                auto* button = new QPushButton(text, this);
                button->setDefault(c.kind == ControlKind::DefaultButton);
                if (c.id == 1) {
                    button->setObjectName(QStringLiteral("ok"));
                    connect(button, &QPushButton::clicked, this, &QDialog::accept);
                } else if (c.id == 2) {
                    button->setObjectName(QStringLiteral("cancel"));
                    connect(button, &QPushButton::clicked, this, &QDialog::reject);
                } else {
                    button->setObjectName(ObjectName("button", c.id));
                }
                control = button;
                break;
            }
            case ControlKind::Label:
            case ControlKind::CentredLabel: {
                auto* label = new QLabel(text, this);
                label->setAlignment(
                    (c.kind == ControlKind::Label ? Qt::AlignLeft : Qt::AlignHCenter) |
                    Qt::AlignTop);
                label->setObjectName(ObjectName("label", ++labels));
                control = label;
                break;
            }
            case ControlKind::Edit:
                control = new QLineEdit(this);
                control->setObjectName(ObjectName("edit", c.id));
                break;
            case ControlKind::CheckBox:
                control = new QCheckBox(text, this);
                control->setObjectName(ObjectName("check", c.id));
                break;
            case ControlKind::Picture: {
                auto* picture = new QLabel(this);
                const QImage image = pictures ? pictures(c.id) : QImage();
                picture->setPixmap(QPixmap::fromImage(image));
                picture->setObjectName(ObjectName("picture", c.id));
                // A bitmap control takes the bitmap's own size, whatever the template says.
                picture->setGeometry(units.X(c.x), units.Y(c.y), image.width(), image.height());
                continue;
            }
        }
        PlaceControl(*control, units, c.x, c.y, c.width, c.height);
        if (c.id > 0) controls_[c.id] = control;
    }
}

QLineEdit& TemplateDialog::Edit(int id) const {
    return *static_cast<QLineEdit*>(controls_.at(id));
}

QCheckBox& TemplateDialog::CheckBox(int id) const {
    return *static_cast<QCheckBox*>(controls_.at(id));
}

bool TemplateDialog::Exchange(bool saving) {
    FieldExchange exchange(*this, saving);
    exchanging_ = true;
    DoDataExchange(exchange);
    exchanging_ = false;
    return !exchange.Failed();
}

void TemplateDialog::showEvent(QShowEvent* event) {
    if (!opened_) {
        opened_ = true;
        Exchange(false);
    }
    QDialog::showEvent(event);
}

void TemplateDialog::accept() {
    if (Exchange(true)) QDialog::accept();
}

void SetEditReadOnly(QLineEdit& edit, bool readOnly) {
    edit.setReadOnly(readOnly);
    QPalette palette = edit.palette();
    const QPalette standard = edit.parentWidget() ? edit.parentWidget()->palette() : QPalette();
    palette.setColor(QPalette::Base,
                     readOnly ? standard.color(QPalette::Window) : standard.color(QPalette::Base));
    edit.setPalette(palette);
}

}  // namespace zarkelon
