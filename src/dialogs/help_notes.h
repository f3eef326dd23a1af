// The help notes: short texts on a light-yellow ground, centred at the top of the screen.
#pragma once

#include "widgets/dialog_template.h"

namespace zarkelon {

// A modal note built from its template, in the notes' font: its texts wrap, and its OK button
// ("ok") is the default. The ground and the texts' ground are light yellow (255, 255, 180);
// text colour stays the default. When shown it moves to x = (screen width − window width) / 2,
// y = 0, keeping its size. OK, Escape and the close box close it. A note whose template has
// no caption shows an empty caption: its title is one space, which the window manager shows
// as it is, where an empty title would be replaced by the program's name. Each text shows
// whole: its label is as tall as its template rectangle, or the few pixels more that Qt's
// lines need.
class HelpNote : public TemplateDialog {
public:
    HelpNote(const DialogTemplate& note, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowTextsWhole();
};

// The note on the interface dialog's controls.
class CHelpApplIntrf : public HelpNote {
public:
    explicit CHelpApplIntrf(QWidget* parent);
};

// The note on the job list dialog.
class CHelpList : public HelpNote {
public:
    explicit CHelpList(QWidget* parent);
};

// The note on file operations, "Помощь в файловых операциях".
class CHelpFile : public HelpNote {
public:
    explicit CHelpFile(QWidget* parent);
};

}  // namespace zarkelon
