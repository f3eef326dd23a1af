// "Отчет по списку": the report's title block, which the list keeps, and how the report is
// made: its pages and where they go.
#pragma once

#include <QString>
#include <optional>

#include "jobs/report_title.h"

class QWidget;

namespace zarkelon {

// Where the report's pages go.
enum class ReportOutput { Pdf, Printer, Preview };

struct ReportRequest {
    ReportTitle title;
    bool perEntry = false;  // pages of every entry, not only of each column's governing case
    ReportOutput output = ReportOutput::Pdf;
};

// Asks over `parent` for the title block, filled in from `title`, its date `today` when the
// title has none, with the method the project adopts ("methodSp63" "СП 63.13330.2018" and
// "methodDesign" "метод программы", radio buttons of one group) and γb1 ("gammaLongTerm" "0.9
// (длительные нагрузки)" and "gammaShortTerm" "1.0 (кратковременные)", another group); and for
// the report's pages and output. A date left as `today` over a title without one stays empty,
// so that the next report shows its own day. Nothing when the user cancels.
std::optional<ReportRequest> AskReportRequest(QWidget* parent, const ReportTitle& title,
                                              const QString& today);

}  // namespace zarkelon
