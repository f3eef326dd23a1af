// The progress dialog of a read that takes a while, with "Отмена" to stop it.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

#include "jobs/read_progress.h"

class QProgressDialog;
class QWidget;

namespace zarkelon {

// Follows one read (opening a job file, importing a table), or other long work over the list
// (the summary's sorting, the export of the results), through its progress callback. The
// dialog comes up only once the read has gone on for kShowAfterMs and is expected to go on
// for longer, or has gone on for kShowAfterMs with a bar that has not moved; a read that ends
// sooner shows nothing. Once shown, every report lets its events through. It is modal to the
// whole application, so that nothing changes the list while the read goes on, and its
// "Отмена" (also Escape and its close box) makes the callback ask the reader to stop. The
// dialog goes with this object; the object lives on the stack of the command that reads.
class ReadProgressDialog {
public:
    static constexpr int kShowAfterMs = 500;

    // `text` says what is read: "Чтение файла работ «a.zrk»...".
    ReadProgressDialog(QWidget* parent, const QString& text);
    ~ReadProgressDialog();
    ReadProgressDialog(const ReadProgressDialog&) = delete;
    ReadProgressDialog& operator=(const ReadProgressDialog&) = delete;

    // The callback for the reader: moves the bar to done/total, lets the dialog's events
    // through once it is shown, and answers false once the user has cancelled.
    ReadProgress Callback();

    bool WasCanceled() const;

private:
    bool Report(std::uintmax_t done, std::uintmax_t total);

    QPointer<QProgressDialog> dialog_;
    QElapsedTimer sinceStart_;
};

// While one exists, progress dialogs come up after `milliseconds` instead of kShowAfterMs, so
// that a test sees one over a read of a few pieces. Not nested.
class ProgressDialogDelay {
public:
    explicit ProgressDialogDelay(int milliseconds);
    ~ProgressDialogDelay();
    ProgressDialogDelay(const ProgressDialogDelay&) = delete;
    ProgressDialogDelay& operator=(const ProgressDialogDelay&) = delete;
};

}  // namespace zarkelon
