// The list's title block as the windows share it: the report's texts, the method the project
// adopts and the code's γb1, which the job file keeps with the list. Whoever changes them goes
// through here, so that every window that shows them follows, and the list is marked modified.
#pragma once

#include <QObject>

#include "jobs/job_list.h"

namespace zarkelon {

// Owned by the application, beside the list it borrows (which outlives it), and handed by
// reference to the windows that show the check or the summary.
class ListTitle : public QObject {
    Q_OBJECT

public:
    explicit ListTitle(JobList& list, QObject* parent = nullptr);

    const ReportTitle& Title() const { return list_.Title(); }
    double GammaB1() const { return list_.Title().gammaB1; }
    CheckMethod AdoptedMethod() const { return list_.Title().adoptedMethod; }

    // Puts `title` into the list. When it differs from the list's: edited, then changed. A
    // γb1 that is no factor of the code (IsCodeGammaB1) is not taken: the list's stays.
    void SetTitle(ReportTitle title);
    // The list's title block with γb1 0.9 or 1.0 (anything else is ignored), as SetTitle.
    void SetGammaB1(double gammaB1);
    // The list's title block was replaced with the list (New, Open): changed alone.
    void Replaced() { emit changed(); }

signals:
    // The title block differs from before: a window that shows its settings follows them.
    void changed();
    // The user changed it: the list is modified.
    void edited();

private:
    JobList& list_;
};

}  // namespace zarkelon
