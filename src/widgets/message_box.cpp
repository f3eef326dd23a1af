// Message boxes through Qt, or into the active capture.
#include "widgets/message_box.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace zarkelon {
namespace {

MessageCapture* activeCapture = nullptr;

QMessageBox::Icon ToQt(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Warning:
            return QMessageBox::Warning;
        case MessageIcon::Critical:
            return QMessageBox::Critical;
        case MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

MessageCapture::MessageCapture() {
    activeCapture = this;
}

MessageCapture::~MessageCapture() {
    activeCapture = nullptr;
}

void ShowMessage(QWidget* parent, const QString& caption, const QString& text, MessageIcon icon) {
    if (activeCapture) {
        activeCapture->messages.push_back({caption, text, icon});
        return;
    }
    QMessageBox box(ToQt(icon), caption, text, QMessageBox::Ok, parent);
    box.exec();
}

SaveChoice AskToSave(QWidget* parent, const QString& caption, const QString& text) {
    if (activeCapture) {
        activeCapture->questions.push_back({caption, text, MessageIcon::Warning});
        return activeCapture->answer;
    }
    QMessageBox box(QMessageBox::Warning, caption, text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Save);
    box.button(QMessageBox::Save)->setText(QStringLiteral("Сохранить"));
    box.button(QMessageBox::Discard)->setText(QStringLiteral("Не сохранять"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
    switch (box.exec()) {
        case QMessageBox::Save:
            return SaveChoice::Save;
        case QMessageBox::Discard:
            return SaveChoice::Discard;
        default:
            return SaveChoice::Cancel;
    }
}

}  // namespace zarkelon
