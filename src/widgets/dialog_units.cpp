// Dialog units to pixels, as the dialog templates expect.
#include "widgets/dialog_units.h"

#include <QDialog>
#include <QFontMetrics>
#include <QWidget>

namespace zarkelon {
namespace {

// Rounds a·b/c to the nearest integer, halves away from zero.
int ScaleRounded(int a, int b, int c) {
    const long long product = static_cast<long long>(a) * b;
    const long long half = c / 2;
    return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

}  // namespace

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    baseX_ = (letters / 26 + 1) / 2;
    baseY_ = metrics.height();
}

int DialogUnits::X(int units) const {
    return ScaleRounded(units, baseX_, 4);
}

int DialogUnits::Y(int units) const {
    return ScaleRounded(units, baseY_, 8);
}

QRect DialogUnits::Rect(int x, int y, int width, int height) const {
    return {X(x), Y(y), X(width), Y(height)};
}

QFont DialogFont() {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    font.setPointSize(8);
    return font;
}

QFont NoteFont() {
    // The notes' texts fill their templates' rectangles line by line: a font with other
    // widths cuts them, one with a taller line makes the note taller than its template.
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans"),
                      QStringLiteral("Sans Serif")});
    font.setPointSize(11);
    return font;
}

void PlaceControl(QWidget& control, const DialogUnits& units, int x, int y, int width, int height) {
    control.setGeometry(units.Rect(x, y, width, height));
}

DialogUnits SetUpTemplate(QDialog& dialog, const QFont& font, int width, int height) {
    dialog.setFont(font);
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    const DialogUnits units(font);
    dialog.setFixedSize(units.X(width), units.Y(height));
    return units;
}

}  // namespace zarkelon
