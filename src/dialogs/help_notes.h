// The help notes: short texts on a light-yellow ground, centred at the top of the screen.
#pragma once

#include <QDialog>

namespace zarkelon {

// One text of a note at its template rectangle (dialog units).
struct NoteText {
    int x, y, width, height;
    const char* text;  // UTF-8
};

// What a note template holds: title, size, its three texts and the OK button's rectangle.
struct NoteTemplate {
    const char* title;
    int width, height;
    NoteText texts[3];
    int okX, okY, okWidth, okHeight;
    bool sunkenOk;
};

// A modal note built from its template, in the notes' font. The ground and the texts' ground
// are light yellow (255, 255, 180); text colour stays the default. When shown it moves to
// x = (screen width − window width) / 2, y = 0, keeping its size. OK, Escape and the close
// box close it.
class HelpNote : public QDialog {
public:
    HelpNote(const NoteTemplate& note, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;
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
