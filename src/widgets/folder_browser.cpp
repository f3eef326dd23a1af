// Opening a folder in the desktop's file browser.
#include "widgets/folder_browser.h"

#include <QDesktopServices>
#include <QUrl>

namespace zarkelon {
namespace {

FolderBrowserScript* activeScript = nullptr;

}  // namespace

FolderBrowserScript::FolderBrowserScript() {
    activeScript = this;
}

FolderBrowserScript::~FolderBrowserScript() {
    activeScript = nullptr;
}

bool OpenFolderInBrowser(const QString& folder) {
    if (activeScript) {
        activeScript->opened.push_back(folder);
        return activeScript->starts;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

}  // namespace zarkelon
