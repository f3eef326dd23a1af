// The four geometry dialogs, one per column position, and the commands that open them.
#pragma once

#include "core/job_record.h"
#include "widgets/dialog_template.h"

class QWidget;

namespace zarkelon {

// The commands of the geometry menu. Each runs its dialog modally over `parent` (may be null)
// on a copy of `job` and, only when it ends with OK, stores the copy with job.position set to
// its case and job.resultsValid cleared; returns true then, and the caller repaints the whole
// view. Cancel, Escape and the close box change nothing and return false. Lengths are in cm;
// a field the dialog does not show keeps its value.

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

// What a position does not use, cleared when a geometry dialog gives the job a new position,
// so that no value of the old one travels on unseen to the file or the CSV: x0, x1 and y0 and
// the capital of a middle column, y0 at an edge and at the square corner, x1 and the capital
// of the asymmetric corner. The square corner's b is kept (its dialog shows it greyed).
void ClearUnusedInputs(JobInputs& job);

// What every geometry dialog works on: a copy of the job, whose fields it shows and, on OK,
// takes back from its edits ("editA", "editB", "editH0", "editX0", "editX1", "editY0").
class GeometryDialog : public TemplateDialog {
public:
    JobRecord job;

    // The copy as OK stores it: the dialog's position and the results out of date; when the
    // position is new to the job, ClearUnusedInputs.
    virtual JobRecord Stored() const;

protected:
    GeometryDialog(const JobRecord& start, ColumnPosition position, QWidget* parent);

private:
    ColumnPosition position_;
    ColumnPosition startPosition_;
};

// The edge and corner dialogs: a capital box ("checkCapital", ticked when job.hasCapital is
// not 0). While it is clear, x1 is read-only and typing in x0 copies x0's text into it; OK
// then neither checks nor reads x1's field, whatever it holds (a text typed while the box was
// ticked), and Stored() takes x1 from x0.
class CapitalGeometryDialog : public GeometryDialog {
public:
    bool capital;

    // Also hasCapital from the box, and x1 = x0 without a capital.
    JobRecord Stored() const override;

protected:
    CapitalGeometryDialog(const JobRecord& start, ColumnPosition position, QWidget* parent);
    // Wires the box and x0; called once the template is built.
    void FollowCapital();
    virtual void OnCapitalClicked();
    void OnOpen() override;
};

// "Колонна внутри плана плиты": a, b, h0.
class CGeometryDlg1 : public GeometryDialog {
public:
    CGeometryDlg1(const JobRecord& start, QWidget* parent);
};

// "Колонна на ребре плиты": a, b, h0, x0, x1 and the capital box.
class CGeometryDlg2 : public CapitalGeometryDialog {
public:
    CGeometryDlg2(const JobRecord& start, QWidget* parent);
};

// "Колонна на углу плиты": a, h0, x0, x1 and the capital box, as the edge dialog. x1ReadOnly
// is kept beside the box: it starts as "no capital", each click of the box inverts it and
// applies it to x1.
class CGeometryDlg3 : public CapitalGeometryDialog {
public:
    CGeometryDlg3(const JobRecord& start, QWidget* parent);
    bool x1ReadOnly;

private:
    void OnCapitalClicked() override;
};

// "Колонна на углу плиты (асимметричный случай)": a, b, h0, x0, y0.
class CGeometryDlg4 : public GeometryDialog {
public:
    CGeometryDlg4(const JobRecord& start, QWidget* parent);
};

}  // namespace zarkelon
