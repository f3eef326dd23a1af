// The menu commands that open dialogs, notes and the help folder over the result view.
#include "app/view_commands.h"

#include "app/zarkelon_doc.h"
#include "dialogs/geometry_dialogs.h"
#include "dialogs/help_notes.h"
#include "dialogs/interface_dialog.h"
#include "dialogs/list_dialog.h"
#include "dialogs/loads_dialog.h"
#include "dialogs/materials_dialog.h"
#include "pictures/picture_set.h"
#include "view/zarkelon_view.h"
#include "widgets/folder_browser.h"
#include "widgets/message_box.h"

namespace zarkelon {

// The geometry dialogs belong to the main window; the others to the view.
void OnGeometryMiddle(CZarkelon1View& view) {
    if (RunMiddleGeometryDialog(view.window(), view.Job())) view.Repaint();
}

void OnGeometryEdge(CZarkelon1View& view) {
    if (RunEdgeGeometryDialog(view.window(), view.Job())) view.Repaint();
}

void OnGeometryCorner(CZarkelon1View& view) {
    if (RunCornerGeometryDialog(view.window(), view.Job())) view.Repaint();
}

void OnGeometryAsymCorner(CZarkelon1View& view) {
    if (RunAsymCornerGeometryDialog(view.window(), view.Job())) view.Repaint();
}

void OnLoads(CZarkelon1View& view) {
    if (RunLoadsDialog(&view, view.Job())) view.Repaint();
}

void OnMaterials(CZarkelon1View& view) {
    if (RunMaterialsDialog(&view, view.Job())) view.Repaint();
}

void OnInterface(CZarkelon1View& view) {
    if (RunInterfaceDialog(&view, view.Job())) view.Repaint();
}

void OnList(CZarkelon1View& view, CZarkelon1Doc& doc) {
    const ListCommandResult result =
        RunListCommand(&view, view.List(), view.Job(), [&view] { view.OnListEntryLoaded(); });
    if (result.listChanged) doc.OnListChanged();
}

void OnFileNote(CZarkelon1View& view) {
    CHelpFile note(&view);
    note.exec();
}

void OnHelpFolder(CZarkelon1View& view) {
    // The desktop's file browser opens the program's own Help/ folder; where there is none, a
    // web browser opens the guide's first page. The paths go to them as URLs, never through a
    // shell. When neither starts, the message tells where the guide is, to open it by hand.
    const auto folder = ProgramFolder() / "Help";
    const QString path = QString::fromStdString(folder.string());
    if (OpenFolderInBrowser(path)) return;
    if (OpenPageInWebBrowser(QString::fromStdString((folder / "index.html").string()))) return;
    ShowMessage(&view, QString::fromLatin1(kApplicationCaption),
                QStringLiteral("Can't get registry value \"SystemRoot\"\n") + path);
}

}  // namespace zarkelon
