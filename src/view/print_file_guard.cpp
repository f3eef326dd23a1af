// The output file's check on the print button of Qt's print dialog, and the preview's dialogs.
#include "view/print_file_guard.h"

#include <sys/stat.h>

#include <QChildEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <cerrno>

#include "platform/input_guard.h"
#include "platform/posix_file.h"
#include "platform/system_reason.h"
#include "widgets/message_box.h"

namespace zarkelon {
namespace {

// Marks a dialog whose button box was rewired, or that a preview's watch took up.
constexpr char kGuardedProperty[] = "zarkelonOutputFileGuarded";
constexpr char kWatchedProperty[] = "zarkelonPreviewPrintDialog";

// The system follows at most this many links in one name.
constexpr int kMaxLinkHops = 40;

QString LinkEnd(QString path) {
    for (int hop = 0; hop < kMaxLinkHops && QFileInfo(path).isSymLink(); ++hop)
        path = QFileInfo(path).symLinkTarget();
    return path;
}

// The names Qt's dialog uses for what was typed: its check opens the name as it stands, from
// the current folder, and the print writes it from the home folder when it is relative. Both
// must pass.
QStringList NamesOfTyped(const QString& typed) {
    if (QDir::isAbsolutePath(typed)) return {typed};
    return {QFileInfo(typed).absoluteFilePath(), QDir::homePath() + QLatin1Char('/') + typed};
}

// Watches a preview for the print dialog it makes; a child of the preview, so that it goes
// with it.
class PreviewPrintDialogWatch : public QObject {
public:
    PreviewPrintDialogWatch(QPrintPreviewDialog& preview, std::function<void()> accepted)
        : QObject(&preview), accepted_(std::move(accepted)) {
        preview.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A widget is polished just before it is first shown, so the dialog is caught before the
        // user can press its button.
        if (event->type() == QEvent::ChildPolished) {
            auto* dialog = qobject_cast<QPrintDialog*>(static_cast<QChildEvent*>(event)->child());
            if (dialog != nullptr && !dialog->property(kWatchedProperty).toBool()) {
                dialog->setProperty(kWatchedProperty, true);
                GuardPrintFileName(*dialog);
                connect(dialog, &QDialog::accepted, this, [this] { accepted_(); });
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> accepted_;
};

}  // namespace

std::optional<QString> RefusedPrintFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0) return std::nullopt;  // not taken, or Qt tells
    if (::stat(name.constData(), &info) != 0) {
        if (errno == ENOENT) {
            return QStringLiteral("символическая ссылка ведет к несуществующему файлу «%1»")
                .arg(LinkEnd(path));
        }
        return QString::fromStdString(SystemReason(errno));
    }
    if (!S_ISREG(info.st_mode)) return QString::fromUtf8(kNotRegularFile);
    if (const auto input = OutputOverInput(name.toStdString()))
        return QString::fromStdString(*input);
    return std::nullopt;
}

bool GuardPrintFileName(QPrintDialog& dialog) {
    if (dialog.property(kGuardedProperty).toBool()) return true;
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
    auto* fileName = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    if (buttons == nullptr || fileName == nullptr ||
        dialog.metaObject()->indexOfMethod("_q_checkFields()") < 0) {
        return false;
    }
    // Qt's print button runs its check of the fields, which opens the output file, and then
    // accepts the dialog. The check here comes first and passes on to Qt's.
    if (!QObject::disconnect(buttons, SIGNAL(accepted()), &dialog, SLOT(_q_checkFields())))
        return false;
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, fileName] {
        // The name field is enabled only while the file printer is chosen.
        if (fileName->isEnabled()) {
            for (const QString& path : NamesOfTyped(fileName->text())) {
                if (const auto reason = RefusedPrintFile(path)) {
                    ShowMessage(
                        &dialog, QString::fromLatin1(kApplicationCaption),
                        QStringLiteral("Не удается записать файл «%1»: %2.").arg(path, *reason),
                        MessageIcon::Warning);
                    fileName->setFocus();
                    fileName->selectAll();
                    return;
                }
            }
        }
        QMetaObject::invokeMethod(&dialog, "_q_checkFields", Qt::DirectConnection);
    });
    dialog.setProperty(kGuardedProperty, true);
    return true;
}

void WatchPreviewPrintDialogs(QPrintPreviewDialog& preview, std::function<void()> accepted) {
    new PreviewPrintDialogWatch(preview, std::move(accepted));
}

}  // namespace zarkelon
