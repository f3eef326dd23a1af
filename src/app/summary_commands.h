// The commands over the whole list: "Сводка", its window's choice of a row, and the File
// menu's "Экспорт результатов в CSV...".
#pragma once

#include <cstddef>

class QWidget;

namespace zarkelon {

class CheckSettings;
class CZarkelon1Doc;
class CZarkelon1View;

// "Сводка": the summary window of the view's list, made at the first call as a child of the
// main window and shown, raised and activated at every call; it stays open beside the main
// window, opening over the main window's lower edge. It follows the document's listChanged, and a
// row chosen in it loads its entry (LoadListEntry, the question asked over the summary window),
// whose row it then marks, as it marks the view's loaded entry at every call; New and Open
// take the mark away. Its edits are steps of the document's history (the application's). The
// current code's columns follow the γb1 of `checks`, the application's.
void OnSummary(CZarkelon1View& view, CZarkelon1Doc& doc, const CheckSettings& checks);

// Loads the list's entry `number` (from 1) into the view's job as the list dialog's "Вперед"
// does: over a job with unsaved typed work, first the document's question whether to add it
// to the list, asked over `asker` ("Отмена" loads nothing); then the entry's inputs without
// results, the view's loaded entry set to `number`, Calculate and one repaint; the job is
// then stored (not unsaved). False when nothing was loaded (cancelled, or no such entry).
bool LoadListEntry(CZarkelon1View& view, CZarkelon1Doc& doc, std::size_t number, QWidget* asker);

// "Экспорт результатов в CSV...": the CSV report of the whole list (ExportResultsCsv), the
// file dialog starting beside the job file.
void OnExportResults(CZarkelon1View& view, CZarkelon1Doc& doc);

}  // namespace zarkelon
