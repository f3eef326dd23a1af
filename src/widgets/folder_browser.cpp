// Opening a folder in the desktop's file browser and a page in a web browser.
#include "widgets/folder_browser.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace zarkelon {
namespace {

FolderBrowserScript* activeScript = nullptr;

// The web browsers to try, in order: the user's choice, then the system's default. Debian's
// sensible-browser is not among them: it is there also when no browser is, and a failure of
// its own would go unseen once it has started.
QStringList WebBrowserCommands() {
    QStringList commands =
        qEnvironmentVariable("BROWSER").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    commands << QStringLiteral("x-www-browser");
    return commands;
}

// Starts one browser command (a program and its arguments) on `url`; false when the program
// is not installed or cannot be started.
bool StartWebBrowser(const QString& command, const QString& url) {
    QStringList arguments = QProcess::splitCommand(command);
    if (arguments.isEmpty()) return false;
    const QString program = QStandardPaths::findExecutable(arguments.takeFirst());
    if (program.isEmpty()) return false;
    bool placed = false;
    for (QString& argument : arguments) {
        if (!argument.contains(QStringLiteral("%s"))) continue;
        argument.replace(QStringLiteral("%s"), url);
        placed = true;
    }
    if (!placed) arguments << url;
    return QProcess::startDetached(program, arguments);
}

}  // namespace

FolderBrowserScript::FolderBrowserScript() {
    activeScript = this;
}

FolderBrowserScript::~FolderBrowserScript() {
    activeScript = nullptr;
}

bool OpenFolderInBrowser(const QString& folder) {
    if (activeScript) {
        activeScript->folders.push_back(folder);
        return activeScript->fileBrowserStarts;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

bool OpenPageInWebBrowser(const QString& file) {
    if (activeScript) {
        activeScript->pages.push_back(file);
        return activeScript->webBrowserStarts;
    }
    const QString url = QString::fromLatin1(QUrl::fromLocalFile(file).toEncoded());
    for (const QString& command : WebBrowserCommands())
        if (StartWebBrowser(command, url)) return true;
    return false;
}

}  // namespace zarkelon
