// Qt's print dialog kept from opening an output file that is no regular file: its own check of
// the name opens the file to append to it, which on a FIFO waits until a reader comes.
#pragma once

#include <QString>
#include <functional>
#include <optional>

class QPrintDialog;
class QPrintPreviewDialog;

namespace zarkelon {

// Why a print to the output file `path` is refused before it starts: the name is taken by
// something other than a regular file or a symbolic link to one (a FIFO, a device, a socket, a
// folder, a link to nothing), or it is a file the program reads its work from (the job file
// open in the window: OutputOverInput, which names it). std::nullopt for any other regular file
// and for a name not taken yet. Only the name is looked at (stat, following links); nothing is
// opened.
std::optional<QString> RefusedPrintFile(const QString& path);

// Makes the print button of `dialog` refuse an output file that RefusedPrintFile refuses, with a
// message naming it and the cause, and leave the dialog open for another name; any other name,
// and a print to a printer, goes on to Qt's own check and the print. Qt's button box is rewired
// for this; where the dialog is not built as this Qt builds it, it stays as Qt made it and false
// is returned. A dialog already guarded stays as it is.
bool GuardPrintFileName(QPrintDialog& dialog);

// Guards, before it is shown, each print dialog that the print button of `preview` opens (Qt
// makes it when the button is first pressed), and calls `accepted` when one is accepted: the
// preview's next paint request is then the print itself.
void WatchPreviewPrintDialogs(QPrintPreviewDialog& preview, std::function<void()> accepted);

}  // namespace zarkelon
