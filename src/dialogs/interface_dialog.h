// The interface dialog: which punching pyramid the page shows, the job title and the listing.
#pragma once

#include <QString>

#include "core/job_record.h"
#include "widgets/dialog_template.h"

namespace zarkelon {

class TitleLengthValidator;

// "Интерфейс приложения". Works on its own fields; the four radio buttons ("radioNone",
// "radioMiddle", "radioEdge", "radioCorner") are independent (each is a group of one) and the
// dialog keeps exactly the clicked one selected. The fields reach the controls when the dialog
// is first shown, the title focused and selected, and come back on OK, which refuses a title
// ("editTitle") of more than kMaxTitleLength characters or with a character that a job file cannot
// hold (focus goes to the title and the dialog stays open). Cancel, Escape and the close box keep
// the fields as they were. The other controls: "checkDetailed", "help" (opens the note on the
// dialog), "ok", "cancel".
class CAppInterfaceDlg : public TemplateDialog {
    Q_OBJECT

public:
    static constexpr int kMaxTitleLength = 50;

    explicit CAppInterfaceDlg(QWidget* parent = nullptr);

    // The radio buttons: selected or not.
    bool pyramidMiddle = false;  // "Внутри плана плиты"
    bool pyramidNone = true;     // "Нет"
    bool pyramidCorner = false;  // "На углу"
    bool pyramidEdge = false;    // "На ребре"
    QString title;
    bool detailedOutput = false;

protected:
    void OnOpen() override;

private:
    void OnHelp();

    TitleLengthValidator* titleLimit_ = nullptr;
};

// Fills the dialog's fields from the job: "Нет" unless pyramidView; with the pyramid shown,
// the radio of position 1, 2 or 3 (none for 4 or 0); the title and the detailed output.
void LoadInterfaceFields(const JobRecord& job, CAppInterfaceDlg& dialog);

// What OK does to the job: clears resultsValid; pyramidView unless "Нет" is selected; with the
// pyramid shown, position 1 or 2 from their radios, 3 from "На углу" except that an
// asymmetric corner (4) stays 4; no radio keeps the position. Then title and detailedOutput.
void StoreInterfaceFields(const CAppInterfaceDlg& dialog, JobRecord& job);

// The "Интерфейс" command: runs the dialog modally over `parent` on the job's values and stores
// them on OK. True on OK (the caller repaints the view); false leaves the job untouched.
bool RunInterfaceDialog(QWidget* parent, JobRecord& job);

}  // namespace zarkelon
