// The geometry menu's commands: the dialog runs on a copy of the job, stored back on OK.
#include "dialogs/geometry_dialogs.h"

namespace zarkelon {
namespace {

template <class Dialog>
bool RunOnCopy(QWidget* parent, JobRecord& job) {
    Dialog dialog(job, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    job = dialog.Stored();
    return true;
}

}  // namespace

bool RunMiddleGeometryDialog(QWidget* parent, JobRecord& job) {
    return RunOnCopy<CGeometryDlg1>(parent, job);
}

bool RunEdgeGeometryDialog(QWidget* parent, JobRecord& job) {
    return RunOnCopy<CGeometryDlg2>(parent, job);
}

bool RunCornerGeometryDialog(QWidget* parent, JobRecord& job) {
    return RunOnCopy<CGeometryDlg3>(parent, job);
}

bool RunAsymCornerGeometryDialog(QWidget* parent, JobRecord& job) {
    return RunOnCopy<CGeometryDlg4>(parent, job);
}

}  // namespace zarkelon
