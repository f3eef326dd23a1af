// Qt's messages during a headless export, less the one about the runtime folder.
#include "cli/qt_messages.h"

#include <QString>
#include <QtGlobal>

namespace zarkelon {
namespace {

QtMessageHandler qtHandler = nullptr;

void WithoutRuntimeFolder(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg &&
        text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    qtHandler(type, context, text);
}

}  // namespace

void QuietRuntimeFolderWarning() {
    if (qtHandler == nullptr) qtHandler = qInstallMessageHandler(WithoutRuntimeFolder);
}

}  // namespace zarkelon
