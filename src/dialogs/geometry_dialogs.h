// The four geometry dialogs, one per column position, and the commands that open them.
#pragma once

#include "core/job_record.h"
#include "widgets/dialog_template.h"

class QWidget;

namespace zarkelon {

// The commands of the geometry menu. Each copies its fields of `job` into its dialog, runs it
// modally over `parent` (may be null) and, only when it ends with OK, copies them back, sets
// job.position to its case and clears job.resultsValid; returns true then, and the caller
// repaints the whole view. Cancel, Escape and the close box change nothing and return false.
// Lengths are in cm; a field the dialog does not show keeps its value.

// Middle column (command 32775): a, b, h0; position 1.
bool RunMiddleGeometryDialog(QWidget* parent, JobRecord& job);
// Edge column (command 32771): a, b, h0, x0, x1, hasCapital; position 2. Without a capital
// x1 becomes x0 on OK, whatever its field held.
bool RunEdgeGeometryDialog(QWidget* parent, JobRecord& job);
// Square corner column (command 32776): a, h0, x0, x1, hasCapital as for the edge; position 3;
// b is left alone.
bool RunCornerGeometryDialog(QWidget* parent, JobRecord& job);
// Asymmetric corner (command 32784): a, b, h0, x0, y0; position 4.
bool RunAsymCornerGeometryDialog(QWidget* parent, JobRecord& job);

// The dialogs hold their fields while open; all are zero when constructed and the commands
// fill them before showing. Lengths in cm; capital is 0 (clear) or 1 (ticked).

// "Колонна внутри плана плиты": a (1002), b (1003), h0 (1000).
class CGeometryDlg1 : public TemplateDialog {
public:
    explicit CGeometryDlg1(QWidget* parent);
    double a = 0, b = 0, h0 = 0;

protected:
    void DoDataExchange(FieldExchange& exchange) override;
};

// "Колонна на ребре плиты": a, b, h0, x0 (1004), x1 (1020) and the capital box (1018). The x1
// field is read-only while the box is clear, and typing in x0 then copies x0's text into it.
class CGeometryDlg2 : public TemplateDialog {
public:
    explicit CGeometryDlg2(QWidget* parent);
    double a = 0, b = 0, h0 = 0, x0 = 0, x1 = 0;
    int capital = 0;

protected:
    void DoDataExchange(FieldExchange& exchange) override;

private:
    void OnCapitalClicked();
};

// "Колонна на углу плиты": a, h0, x0, x1 and the capital box, as the edge dialog. x1ReadOnly
// (1 read-only) is kept beside the box: each click of the box inverts it and applies it to x1,
// so it must start as 1 exactly when the box starts clear.
class CGeometryDlg3 : public TemplateDialog {
public:
    explicit CGeometryDlg3(QWidget* parent);
    double a = 0, h0 = 0, x0 = 0, x1 = 0;
    int capital = 0;
    int x1ReadOnly = 1;

protected:
    void DoDataExchange(FieldExchange& exchange) override;

private:
    void OnCapitalClicked();
};

// "Колонна на углу плиты (асимметричный случай)": a, b, h0, x0, y0 (1005).
class CGeometryDlg4 : public TemplateDialog {
public:
    explicit CGeometryDlg4(QWidget* parent);
    double a = 0, b = 0, h0 = 0, x0 = 0, y0 = 0;

protected:
    void DoDataExchange(FieldExchange& exchange) override;
};

}  // namespace zarkelon
