// The progress dialog of a long read, on QProgressDialog.
#include "widgets/read_progress_dialog.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QPushButton>

#include "widgets/message_box.h"

namespace zarkelon {
namespace {

// The bar's steps: fine enough that each piece of a long file moves it, so that every report
// gives the dialog's events a turn (QProgressDialog lets them through only on a change).
constexpr int kSteps = 1000;

int showAfterMs = ReadProgressDialog::kShowAfterMs;

}  // namespace

ReadProgressDialog::ReadProgressDialog(QWidget* parent, const QString& text)
    : dialog_(new QProgressDialog(parent)) {
    dialog_->setObjectName(QStringLiteral("readProgress"));
    dialog_->setWindowTitle(QString::fromLatin1(kApplicationCaption));
    dialog_->setLabelText(text);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), dialog_);
    cancel->setObjectName(QStringLiteral("readProgressCancel"));
    dialog_->setCancelButton(cancel);
    dialog_->setWindowModality(Qt::ApplicationModal);
    dialog_->setMinimumDuration(showAfterMs);
    dialog_->setRange(0, kSteps);
    // The bar at its end must not reset the dialog: a stop asked for at the last piece is
    // still heard.
    dialog_->setAutoReset(false);
    dialog_->setAutoClose(false);
    sinceStart_.start();
}

ReadProgressDialog::~ReadProgressDialog() {
    delete dialog_.data();
}

ReadProgress ReadProgressDialog::Callback() {
    return [this](std::uintmax_t done, std::uintmax_t total) { return Report(done, total); };
}

bool ReadProgressDialog::WasCanceled() const {
    return dialog_ && dialog_->wasCanceled();
}

bool ReadProgressDialog::Report(std::uintmax_t done, std::uintmax_t total) {
    // After a cancel the dialog stays down: a setValue would bring it up again.
    if (!dialog_ || dialog_->wasCanceled()) return false;
    const double share = total ? static_cast<double>(done) / static_cast<double>(total) : 0;
    // setValue shows the dialog when the read is due to go on past the delay, and from then
    // on lets its events through, Cancel's click among them.
    const int value = static_cast<int>(share * kSteps);
    if (value != dialog_->value() && dialog_->isVisible()) {
        dialog_->setValue(value);
        return !dialog_->wasCanceled();
    }
    // But it does so only when the bar moves, and shows nothing on its first value: work
    // whose bar moves seldom or late (a sort's comparisons) is shown after the delay and
    // heard all the same.
    dialog_->setValue(value);
    if (!dialog_->isVisible() && sinceStart_.elapsed() >= showAfterMs) dialog_->show();
    if (dialog_->isVisible()) QCoreApplication::processEvents();
    return !dialog_->wasCanceled();
}

ProgressDialogDelay::ProgressDialogDelay(int milliseconds) {
    showAfterMs = milliseconds;
}

ProgressDialogDelay::~ProgressDialogDelay() {
    showAfterMs = ReadProgressDialog::kShowAfterMs;
}

}  // namespace zarkelon
