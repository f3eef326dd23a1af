// The summary window's command, the loading of a row's entry, and the results' export.
#include "app/summary_commands.h"

#include "app/zarkelon_doc.h"
#include "dialogs/results_export.h"
#include "dialogs/summary_window.h"
#include "view/zarkelon_view.h"
#include "widgets/window_placement.h"

namespace zarkelon {

void OnSummary(CZarkelon1View& view, CZarkelon1Doc& doc, const CheckSettings& checks) {
    QWidget* frame = view.window();
    auto* window = frame->findChild<SummaryWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!window) {
        window = new SummaryWindow(view.List(), doc.History(), checks, frame);
        window->setWindowFlags(Qt::Window);
        QObject::connect(&doc, &CZarkelon1Doc::listChanged, window, &SummaryWindow::OnListChanged);
        QObject::connect(&doc, &CZarkelon1Doc::contentReplaced, window,
                         [window] { window->SetLoadedEntry(0); });
        QObject::connect(&doc, &CZarkelon1Doc::jobReset, window,
                         [window] { window->SetLoadedEntry(0); });
        QObject::connect(window, &SummaryWindow::entryChosen, window,
                         [&view, &doc, window](std::size_t number) {
                             if (LoadListEntry(view, doc, number, window))
                                 window->SetLoadedEntry(number);
                         });
        // Over the lower part of the main window, as the list dialog opens: the page's
        // inputs and plan stay in view above it.
        PlaceAtLowerEdge(*window, frame);
    }
    window->SetSuggestedCsvPath(CsvPathBeside(doc.GetPathName()));
    window->SetLoadedEntry(view.LoadedEntry());
    window->show();
    window->raise();
    window->activateWindow();
}

bool LoadListEntry(CZarkelon1View& view, CZarkelon1Doc& doc, std::size_t number, QWidget* asker) {
    if (number == 0 || number > view.List().Size()) return false;
    if (!doc.KeepUnsavedJob(asker)) return false;
    view.LoadEntry(number);
    doc.OnJobStored();
    return true;
}

void OnExportResults(CZarkelon1View& view, CZarkelon1Doc& doc) {
    ExportResultsCsv(view.window(), view.List(), CsvPathBeside(doc.GetPathName()));
}

}  // namespace zarkelon
