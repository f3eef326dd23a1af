// Dialog layouts given in dialog units, converted to pixels with the dialog font's base units.
#pragma once

#include <QFont>
#include <QRect>

class QDialog;
class QWidget;

namespace zarkelon {

// The base units of a font: its average character width (over the 52 Latin letters, rounded)
// and its height in pixels. A dialog unit is a quarter of the width horizontally and an eighth
// of the height vertically; conversions round to the nearest pixel.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);
    DialogUnits(int baseX, int baseY) : baseX_(baseX), baseY_(baseY) {}

    int BaseX() const { return baseX_; }
    int BaseY() const { return baseY_; }
    int X(int units) const;
    int Y(int units) const;
    QRect Rect(int x, int y, int width, int height) const;

private:
    int baseX_;
    int baseY_;
};

// The input dialogs' font, 8 points, a sans-serif close to the templates' when it is missing.
QFont DialogFont();

// The help notes' font: Arial at 11 points, or Liberation Sans, which has Arial's letter widths
// and line height, so that a note keeps its template's size (base units 9 × 17 at 96 dpi).
// Then Nimbus Sans (Arial's widths, but lines a quarter taller) and DejaVu Sans (wider).
QFont NoteFont();

// Puts a control at a template rectangle (dialog units) of its dialog.
void PlaceControl(QWidget& control, const DialogUnits& units, int x, int y, int width, int height);

// Gives a dialog the template's font, its fixed client size in dialog units and a caption with
// a close box only (no help button, no resizing). Returns the units the layout uses.
DialogUnits SetUpTemplate(QDialog& dialog, const QFont& font, int width, int height);

}  // namespace zarkelon
