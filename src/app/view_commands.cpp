// The result view's menu commands that open dialogs, notes and the help folder.
#include "app/folder_browser.h"
#include "dialogs/geometry_dialogs.h"
#include "dialogs/help_notes.h"
#include "dialogs/interface_dialog.h"
#include "dialogs/list_dialog.h"
#include "dialogs/loads_dialog.h"
#include "dialogs/materials_dialog.h"
#include "pictures/picture_set.h"
#include "ui/message_box.h"
#include "ui/zarkelon_view.h"

namespace zarkelon {

// The geometry dialogs belong to the main window; the others to the view.
void CZarkelon1View::OnGeometryMiddle() {
    if (RunMiddleGeometryDialog(window(), job_)) Repaint();
}

void CZarkelon1View::OnGeometryEdge() {
    if (RunEdgeGeometryDialog(window(), job_)) Repaint();
}

void CZarkelon1View::OnGeometryCorner() {
    if (RunCornerGeometryDialog(window(), job_)) Repaint();
}

void CZarkelon1View::OnGeometryAsymCorner() {
    if (RunAsymCornerGeometryDialog(window(), job_)) Repaint();
}

void CZarkelon1View::OnLoads() {
    if (RunLoadsDialog(this, job_)) Repaint();
}

void CZarkelon1View::OnMaterials() {
    if (RunMaterialsDialog(this, job_)) Repaint();
}

void CZarkelon1View::OnInterface() {
    if (RunInterfaceDialog(this, job_)) Repaint();
}

bool CZarkelon1View::OnList() {
    // Each loaded entry is calculated as the menu's Calculate does and the page redrawn, also
    // when its inputs are incomplete and its results stay invalid.
    const ListCommandResult result = RunListCommand(this, list_, job_, [this] {
        OnCalculate();
        Repaint();
    });
    Repaint();
    return result.listChanged;
}

void CZarkelon1View::OnFileNote() {
    CHelpFile note(this);
    note.exec();
}

void CZarkelon1View::OnHelpFolder() {
    // The desktop's file browser opens the program's own Help/ folder; the path goes to it as
    // a URL, never through a shell.
    const auto folder = ProgramFolder() / "Help";
    if (!OpenFolderInBrowser(QString::fromStdString(folder.string())))
        ShowMessage(this, QString::fromLatin1(kApplicationCaption),
                    QStringLiteral("Can't get registry value \"SystemRoot\""));
}

}  // namespace zarkelon
