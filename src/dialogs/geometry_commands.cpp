// The geometry menu's commands: copy the job's fields in, run the dialog, copy back on OK.
#include <QDialog>

#include "dialogs/geometry_dialogs.h"

namespace zarkelon {
namespace {

// The edge and corner dialogs' common ending on OK: their position, the capital as 0 or 1,
// and, without a capital, x1 = x0 (the load acts on the column's centre line).
void StoreCapitalCase(JobRecord& job, ColumnPosition position, int capital) {
    job.position = position;
    job.hasCapital = capital != 0 ? 1 : 0;
    job.resultsValid = false;
    if (capital == 0) job.x1 = job.x0;
}

}  // namespace

bool RunMiddleGeometryDialog(QWidget* parent, JobRecord& job) {
    CGeometryDlg1 dialog(parent);
    dialog.a = job.a;
    dialog.b = job.b;
    dialog.h0 = job.h0;
    if (dialog.exec() != QDialog::Accepted) return false;
    job.a = dialog.a;
    job.b = dialog.b;
    job.h0 = dialog.h0;
    job.position = kPositionMiddle;
    job.resultsValid = false;
    return true;
}

bool RunEdgeGeometryDialog(QWidget* parent, JobRecord& job) {
    CGeometryDlg2 dialog(parent);
    dialog.a = job.a;
    dialog.b = job.b;
    dialog.h0 = job.h0;
    dialog.x0 = job.x0;
    dialog.x1 = job.x1;
    dialog.capital = job.hasCapital != 0 ? 1 : 0;
    if (dialog.exec() != QDialog::Accepted) return false;
    job.a = dialog.a;
    job.b = dialog.b;
    job.h0 = dialog.h0;
    job.x0 = dialog.x0;
    job.x1 = dialog.x1;
    StoreCapitalCase(job, kPositionEdge, dialog.capital);
    return true;
}

bool RunCornerGeometryDialog(QWidget* parent, JobRecord& job) {
    CGeometryDlg3 dialog(parent);
    dialog.a = job.a;
    dialog.h0 = job.h0;
    dialog.x0 = job.x0;
    dialog.x1 = job.x1;
    dialog.capital = job.hasCapital != 0 ? 1 : 0;
    dialog.x1ReadOnly = dialog.capital == 0 ? 1 : 0;
    if (dialog.exec() != QDialog::Accepted) return false;
    job.a = dialog.a;
    job.h0 = dialog.h0;
    job.x0 = dialog.x0;
    job.x1 = dialog.x1;
    StoreCapitalCase(job, kPositionCorner, dialog.capital);
    return true;
}

bool RunAsymCornerGeometryDialog(QWidget* parent, JobRecord& job) {
    CGeometryDlg4 dialog(parent);
    dialog.a = job.a;
    dialog.b = job.b;
    dialog.h0 = job.h0;
    dialog.x0 = job.x0;
    dialog.y0 = job.y0;
    if (dialog.exec() != QDialog::Accepted) return false;
    job.a = dialog.a;
    job.b = dialog.b;
    job.h0 = dialog.h0;
    job.x0 = dialog.x0;
    job.y0 = dialog.y0;
    job.position = kPositionAsymCorner;
    job.resultsValid = false;
    return true;
}

}  // namespace zarkelon
