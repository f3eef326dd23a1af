// The interface dialog: which punching pyramid the page shows, the job title and the listing.
#pragma once

#include <QString>

#include "core/job_record.h"
#include "jobs/title_text.h"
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
    // As many as a job file holds (kLongestTitle).
    static constexpr int kMaxTitleLength = static_cast<int>(kLongestTitle);

    explicit CAppInterfaceDlg(QWidget* parent = nullptr);

    // The radio buttons: selected or not.
    bool pyramidMiddle = false;  // "Внутри плана плиты"
    bool pyramidNone = true;     // "Нет"
    bool pyramidCorner = false;  // "На углу"
    bool pyramidEdge = false;    // "На ребре"
    QString title;
    bool detailedOutput = false;

    // The job's position when the dialog opened, and whether its inputs were complete then: OK
    // with a pyramid that would give a complete job of one of the four positions another one
    // asks first (kMovePyramidQuestion); "Нет" leaves the dialog open with the choice as it is.
    ColumnPosition position = kPositionNone;
    bool completeJob = false;

    void accept() override;

protected:
    void OnOpen() override;

private:
    void OnHelp();

    TitleLengthValidator* titleLimit_ = nullptr;
};

// The position a choice of the pyramid gives a job at `current`: with the pyramid shown,
// position 1 or 2 from their radios, 3 from "На углу" except that an asymmetric corner (4)
// stays 4; "Нет" or no radio keeps it.
ColumnPosition PyramidPosition(bool none, bool middle, bool edge, bool corner,
                               ColumnPosition current);

// Asked before OK changes the position of a complete job of one of the four positions through
// the pyramid: %1 is the radio's text, %2 and %3 the geometry dialogs' names of the old and the
// new position.
inline constexpr const char* kMovePyramidQuestion =
    "Пирамида «%1» изменит положение колонны: вместо «%2» будет «%3», и результаты расчета "
    "изменятся. Размеры колонны потом нужно проверить в меню «Геометрия».\n\n"
    "Изменить положение колонны?";

// Why a title cannot be taken, as the dialog's OK refuses it: longer than kMaxTitleLength
// characters, or with a character a job file cannot hold; empty when it can be.
QString TitleRefusal(const QString& text);

// Fills the dialog's fields from the job: "Нет" unless pyramidView; with the pyramid shown,
// the radio of position 1, 2 or 3 (none for 4 or 0); the title and the detailed output; the
// position and whether the inputs are complete.
void LoadInterfaceFields(const JobRecord& job, CAppInterfaceDlg& dialog);

// What OK does to the job: clears resultsValid; pyramidView unless "Нет" is selected; the
// position PyramidPosition gives, and positionFromPyramid when it is another. Then title and
// detailedOutput.
void StoreInterfaceFields(const CAppInterfaceDlg& dialog, JobRecord& job);

// The "Интерфейс" command: runs the dialog modally over `parent` on the job's values and stores
// them on OK. True on OK (the caller repaints the view); false leaves the job untouched.
bool RunInterfaceDialog(QWidget* parent, JobRecord& job);

}  // namespace zarkelon
