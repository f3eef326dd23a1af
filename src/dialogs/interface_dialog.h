// The interface dialog: which punching pyramid the page shows, the job title and the listing.
#pragma once

#include <QDialog>
#include <QString>

#include "core/job_record.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace zarkelon {

class DialogUnits;
class TitleLengthValidator;

// "Интерфейс приложения". Works on its own fields; the four radio buttons are independent
// (each is a group of one) and the dialog keeps exactly the clicked one selected. A radio
// state is 0 when selected and −1 when not. The fields reach the controls when the dialog
// is first shown and come back on OK, which refuses a title of more than kMaxTitleLength
// characters or with a character that a job file cannot hold (focus goes to the title and
// the dialog stays open). Cancel, Escape and the close box keep the fields as they were.
class CAppInterfaceDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int kMaxTitleLength = 50;

    explicit CAppInterfaceDlg(QWidget* parent = nullptr);

    int middleState = -1;  // "Внутри плана плиты"
    int noneState = 0;     // "Нет"
    int cornerState = -1;  // "На углу"
    int edgeState = -1;    // "На ребре"
    QString title;
    int detailedOutput = 0;  // 1 ticked

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    void CreatePyramidGroup(const DialogUnits& units);
    void CreateTitleAndOptions(const DialogUnits& units);
    void OnInitDialog();
    void FieldsToControls();
    bool ControlsToFields();
    bool CheckTitle();
    void SelectRadio(QRadioButton* clicked);
    void OnHelp();

    QRadioButton* none_ = nullptr;
    QRadioButton* middle_ = nullptr;
    QRadioButton* edge_ = nullptr;
    QRadioButton* corner_ = nullptr;
    QLineEdit* titleEdit_ = nullptr;
    TitleLengthValidator* titleLimit_ = nullptr;
    QCheckBox* detailed_ = nullptr;
    bool initialised_ = false;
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
