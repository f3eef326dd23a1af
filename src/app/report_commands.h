// "Отчет по списку...": the report of the whole list into a PDF, onto a printer or into the
// print preview.
#pragma once

class QWidget;

namespace zarkelon {

class ListTitle;
class CZarkelon1Doc;
class CZarkelon1View;

// Asks for the report's title block with the adopted method and γb1 (AskReportRequest, from
// the list's own; a changed block goes into the list through `title`, which marks the document
// modified, so that Save keeps it, and tells the windows that show it), then:
// - a PDF: the file (ChoosePdfFileToSave, starting beside the job file), the report laid out
//   and streamed into it by ReportPrinter::WritePdf under ReadProgressDialog, whose "Отмена"
//   stops it and leaves no file and an old file of the name as it was; a failure is told with
//   the file and its cause;
// - the printer: Qt's print dialog, then the pages printed on it (a printer's output file gets
//   them as the PDF above);
// - the preview: the pages in Qt's print preview, whose print button prints as above.
// The report follows the list's adopted method and γb1; the pyramid's pictures the job's
// pyramid view.
// An empty list has no report: a message says so.
void OnListReport(CZarkelon1View& view, CZarkelon1Doc& doc, ListTitle& title);

}  // namespace zarkelon
