// Opening a folder in the desktop's file browser, with a way for tests to stand in for it.
#pragma once

#include <QString>
#include <QStringList>

namespace zarkelon {

// Asks the desktop to show `folder` in its file browser, through Qt's desktop services (a
// URL, never a shell command). False when no browser could be started.
bool OpenFolderInBrowser(const QString& folder);

// While one exists, no browser is started: folders are recorded and `starts` is the answer.
// Not nested.
class FolderBrowserScript {
public:
    FolderBrowserScript();
    ~FolderBrowserScript();
    FolderBrowserScript(const FolderBrowserScript&) = delete;
    FolderBrowserScript& operator=(const FolderBrowserScript&) = delete;

    QStringList opened;
    bool starts = true;
};

}  // namespace zarkelon
