// The menu commands that open the input dialogs, the job list, the file-operations note and
// the help folder over the result view, and repaint it when they change what it shows.
#pragma once

namespace zarkelon {

class CZarkelon1Doc;
class CZarkelon1View;

// The input dialogs work on copies of the view's job and repaint after OK; an OK that changed
// the job's inputs or title is told by the view's jobEdited signal.
void OnGeometryMiddle(CZarkelon1View& view);
void OnGeometryEdge(CZarkelon1View& view);
void OnGeometryCorner(CZarkelon1View& view);
void OnGeometryAsymCorner(CZarkelon1View& view);
void OnLoads(CZarkelon1View& view);
void OnMaterials(CZarkelon1View& view);
void OnInterface(CZarkelon1View& view);

// The list dialog over the view's list, starting at the view's loaded entry. Each entry it
// loads goes to the view, which calculates and repaints it; each step that changes the list or
// the entry the job stands for sets the view's loaded entry and repaints the page, which tells
// of both. When the dialog has ended, the document is told once that the list changed (an
// entry added, removed or replaced, or the list cleared) and that the job was stored (added,
// loaded or put in place of an entry); each step that changed the list is told to it at once
// as well (OnListEdited), for the windows that show the list.
void OnList(CZarkelon1View& view, CZarkelon1Doc& doc);

void OnFileNote(CZarkelon1View& view);
void OnHelpFolder(CZarkelon1View& view);

}  // namespace zarkelon
