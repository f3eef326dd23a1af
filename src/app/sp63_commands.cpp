// The command of the current code's check's window.
#include "app/sp63_commands.h"

#include <QDir>
#include <QFileInfo>

#include "app/zarkelon_doc.h"
#include "dialogs/sp63_window.h"
#include "view/zarkelon_view.h"
#include "widgets/window_placement.h"

namespace zarkelon {
namespace {

// "name.zrk" gives "name-sp63.pdf" beside it; no job file, no name.
QString PdfPathBeside(const QString& path) {
    if (path.isEmpty()) return path;
    const QFileInfo file(path);
    return file.dir().filePath(file.completeBaseName() + QStringLiteral("-sp63.pdf"));
}

}  // namespace

void OnSp63(CZarkelon1View& view, CZarkelon1Doc& doc, CheckSettings& checks) {
    QWidget* frame = view.window();
    auto* window = frame->findChild<Sp63Window*>(QString(), Qt::FindDirectChildrenOnly);
    if (!window) {
        window = new Sp63Window(view.Job(), checks, frame);
        QObject::connect(&view, &CZarkelon1View::jobChanged, window, &Sp63Window::ShowJob);
        // Beside the main window, so that the page stays in view.
        PlaceBeside(*window, frame, Sp63Window::kLeastWidth);
    }
    window->SetSuggestedPdfPath(PdfPathBeside(doc.GetPathName()));
    window->ShowJob();
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace zarkelon
