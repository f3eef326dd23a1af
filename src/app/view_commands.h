// The menu commands that open the input dialogs, the job list, the file-operations note and
// the help folder over the result view, and repaint it when they change what it shows.
#pragma once

namespace zarkelon {

class CZarkelon1Doc;
class CZarkelon1View;

// The input dialogs work on copies of the view's job and repaint after OK.
void OnGeometryMiddle(CZarkelon1View& view);
void OnGeometryEdge(CZarkelon1View& view);
void OnGeometryCorner(CZarkelon1View& view);
void OnGeometryAsymCorner(CZarkelon1View& view);
void OnLoads(CZarkelon1View& view);
void OnMaterials(CZarkelon1View& view);
void OnInterface(CZarkelon1View& view);

// The list dialog over the view's list. Each entry it loads goes to the view, which calculates
// and repaints it; a changed list (an entry added, or the list cleared) is told to the document
// once, when the dialog has ended. Ending without a load repaints nothing: the page does not
// show the list.
void OnList(CZarkelon1View& view, CZarkelon1Doc& doc);

void OnFileNote(CZarkelon1View& view);
void OnHelpFolder(CZarkelon1View& view);

}  // namespace zarkelon
