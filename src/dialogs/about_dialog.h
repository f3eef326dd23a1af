// The About box: the program's icon, name, version and credits.
#pragma once

#include <QDialog>

namespace zarkelon {

// "О программе "Zarkelon"": a fixed 194 × 90 dialog-unit box in the dialog font, with the
// program icon at the top left, three text blocks beside and below it, and the default button
// "OK" at the top right. OK, Escape and the close box close it; it changes nothing.
class CAboutDlg : public QDialog {
public:
    explicit CAboutDlg(QWidget* parent);
};

// Shows the About box modally over `parent` (may be null) and returns when it is closed.
void ShowAboutDialog(QWidget* parent);

}  // namespace zarkelon
