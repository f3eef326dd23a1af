// A modal dialog built from a template in dialog units, with its data exchange on opening and OK.
#pragma once

#include <QDialog>
#include <QImage>
#include <map>
#include <span>

#include "widgets/field_exchange.h"

class QCheckBox;
class QLineEdit;

namespace zarkelon {

enum class ControlKind {
    DefaultButton,  // id 1 closes with OK, id 2 with Cancel
    Button,
    Label,         // left-aligned static text
    CentredLabel,  // centred static text
    Edit,          // single-line, bordered, scrolling horizontally
    CheckBox,      // automatic check box
    Picture,       // a bitmap at its own size from the given corner; id is the bitmap's
};

// One control: rectangle in dialog units. Labels carry id -1.
struct ControlTemplate {
    ControlKind kind;
    int id;
    const char* text;  // UTF-8
    int x, y, width, height;
};

struct DialogTemplate {
    const char* title;  // UTF-8
    int width, height;  // dialog units
    std::span<const ControlTemplate> controls;
};

// Makes the picture of a bitmap id; a null image leaves the picture empty.
using PictureMaker = QImage (*)(int bitmapId);

// Creates the template's controls in template order (which is the tab order) in the dialogs'
// font. Object names: "ok", "cancel", "edit<id>", "check<id>", "picture<id>", "label<n>" with n
// counting labels from 1 in template order. The fields go into the controls the first time the
// dialog is shown; OK reads them back and closes only when every field passed.
class TemplateDialog : public QDialog {
public:
    TemplateDialog(const DialogTemplate& dialogTemplate, PictureMaker pictures, QWidget* parent);

    // Reads the controls back; closes with OK only when every field passed.
    void accept() override;

protected:
    // Exchanges the fields with the controls in the dialog's own order.
    virtual void DoDataExchange(FieldExchange& exchange) = 0;

    QLineEdit& Edit(int id) const;
    QCheckBox& CheckBox(int id) const;
    // True while the data exchange runs; control handlers ignore notifications then.
    bool Exchanging() const { return exchanging_; }

    void showEvent(QShowEvent* event) override;

private:
    bool Exchange(bool saving);

    std::map<int, QWidget*> controls_;
    bool opened_ = false;
    bool exchanging_ = false;
};

// Makes an edit read-only or editable; a read-only edit takes the dialog's ground.
void SetEditReadOnly(QLineEdit& edit, bool readOnly);

}  // namespace zarkelon
