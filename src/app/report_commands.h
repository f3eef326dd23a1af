// "Отчет по списку...": the report of the whole list into a PDF, onto a printer or into the
// print preview.
#pragma once

class QWidget;

namespace zarkelon {

class CheckSettings;
class CZarkelon1Doc;
class CZarkelon1View;

// Asks for the report's title block (AskReportRequest, from the list's own; a changed block is
// kept in the list and marks the document modified, so that Save keeps it), then:
// - a PDF: the file (ChoosePdfFileToSave, starting beside the job file), the report laid out
//   and streamed into it by ReportPrinter::WritePdf under ReadProgressDialog, whose "Отмена"
//   stops it and leaves no file and an old file of the name as it was; a failure is told with
//   the file and its cause;
// - the printer: Qt's print dialog, then the pages printed on it (a printer's output file gets
//   them as the PDF above);
// - the preview: the pages in Qt's print preview, whose print button prints as above.
// The code's pages follow the γb1 of `checks`; the pyramid's pictures the job's pyramid view.
// An empty list has no report: a message says so.
void OnListReport(CZarkelon1View& view, CZarkelon1Doc& doc, const CheckSettings& checks);

}  // namespace zarkelon
