// Reading the dialogs' number fields on OK, with the refusal every dialog shows.
#pragma once

#include <QString>
#include <initializer_list>

class QLineEdit;
class QWidget;

namespace zarkelon {

// The message shown when a number field does not hold a number.
QString NotANumberMessage();

// One number field and the dialog member it is read into.
struct NumberField {
    QLineEdit* edit;
    double* value;
};

// Reads the fields in the order given with the dialogs' number rule. All pass: every value is
// stored and the result is true. Otherwise the first refused field gets the message (through
// the program's message box, parented to `dialog`), the focus and its whole text selected,
// no value is stored and the result is false.
bool ReadNumberFields(QWidget* dialog, std::initializer_list<NumberField> fields);

// Shows a value as a number field does on opening: general format, 15 significant digits.
void WriteNumberField(QLineEdit& edit, double value);

}  // namespace zarkelon
