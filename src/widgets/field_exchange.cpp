// The dialogs' data exchange for number fields and check boxes.
#include "widgets/field_exchange.h"

#include <QCheckBox>
#include <QLineEdit>

#include "report/number_format.h"
#include "widgets/message_box.h"

namespace zarkelon {

// Each call moves one value between a control and its variable, in the direction saving_ picks.
// Values are stored as the calls come, so numbers accepted before a refusal stay written.
void FieldExchange::Number(QLineEdit& edit, double& value) {
    if (failed_) return;
    if (!saving_) {
        edit.setText(QString::fromStdString(FormatGeneral15(value)));
        return;
    }
    const std::optional<double> read = ParseFieldNumber(edit.text().toStdString());
    if (!read) {
        failed_ = true;
        ShowMessage(&dialog_, QString::fromUtf8(kNumberMessageCaption),
                    QString::fromUtf8(kNumberMessageText), MessageIcon::Warning);
        edit.setFocus(Qt::OtherFocusReason);
        edit.selectAll();
        return;
    }
    value = *read;
}

void FieldExchange::Check(QCheckBox& box, int& state) {
    if (failed_) return;
    if (saving_) {
        state = box.isChecked() ? 1 : 0;
    } else {
        // Any nonzero state ticks the box, so a 2 that is shown and then saved comes back as 1.
        box.setChecked(state != 0);
    }
}

}  // namespace zarkelon
