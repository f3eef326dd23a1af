// Moves a dialog's fields into its controls when it opens and back out, checked, on OK.
#pragma once

#include <QString>

#include "widgets/message_box.h"

class QCheckBox;
class QLineEdit;
class QWidget;

namespace zarkelon {

// The message for a number field whose text is not a number, and the caption it carries.
inline constexpr const char* kNumberMessageCaption = kApplicationCaption;
inline constexpr const char* kNumberMessageText = "Введите число.";

// One pass of a dialog's data exchange. Opening (saving == false) writes every field into its
// control; saving reads the controls back in the order the calls come, checking each number
// with the dialogs' number rule. The first refused field is reported with a message owned by
// `dialog`, gets the focus with its whole text selected, and every later call of the pass does
// nothing, so that field and the ones after it keep their previous values.
class FieldExchange {
public:
    FieldExchange(QWidget& dialog, bool saving) : dialog_(dialog), saving_(saving) {}

    bool Saving() const { return saving_; }
    bool Failed() const { return failed_; }

    // A length or other double; shown in the general form with up to 15 significant digits.
    void Number(QLineEdit& edit, double& value);
    // A check box's state: 0 clear, 1 ticked.
    void Check(QCheckBox& box, int& state);

private:
    QWidget& dialog_;
    bool saving_;
    bool failed_ = false;
};

}  // namespace zarkelon
