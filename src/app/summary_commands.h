// The commands over the whole list: the summary's choice of a row, and the File menu's
// "Экспорт результатов в CSV...".
#pragma once

#include <cstddef>

class QWidget;

namespace zarkelon {

class CZarkelon1Doc;
class CZarkelon1View;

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
