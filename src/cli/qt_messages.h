// What Qt itself says on standard error while a headless export runs.
#pragma once

namespace zarkelon {

// Before the exports' QGuiApplication: Qt's warning that XDG_RUNTIME_DIR is not set, and that it
// takes a folder of its own, is not written. An export uses no runtime folder, and its standard
// error holds only what went wrong with it. Every other message of Qt goes on as before.
void QuietRuntimeFolderWarning();

}  // namespace zarkelon
