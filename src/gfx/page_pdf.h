// The result pages made into a PDF in memory and written whole, for printing to a file and the
// headless PDF export alike.
#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <optional>
#include <string>
#include <vector>

#include "gfx/page_printer.h"

namespace zarkelon {

// The paper a PDF's pages are printed on: its size, orientation and margins, and the
// resolution, in dots per inch, that the page printer scales the page to.
struct PdfPaper {
    QPageLayout layout;
    int resolution = 600;
};

// True when `pdf` ends with the trailer Qt closes every PDF with; a PDF whose writes were cut
// short lacks it.
bool HasPdfTrailer(const QByteArray& pdf);

// The pages of `range` that the job has, printed by `printer` onto `paper` into a PDF made in
// memory: they are the pages a printer of that layout and resolution prints. Returns
// std::nullopt with the PDF in `pdf`, or else one Russian phrase fit to follow a colon
// ("страницы не печатаются", "PDF записан не полностью"). An empty range makes an empty `pdf`
// and succeeds, as printing it prints nothing.
std::optional<std::string> MakePagesPdf(const PagePrinter& printer, const PdfPaper& paper,
                                        PageRange range, QByteArray& pdf);
// The same of any pages: those of `range` that `pages` has.
std::optional<std::string> MakePagesPdf(const std::vector<PagePainter>& pages,
                                        const PdfPaper& paper, PageRange range, QByteArray& pdf);

// MakePagesPdf written to `path` (UTF-8) by WriteOutputFile (src/platform/input_guard.h): a link
// is followed, a device written into, and a regular file replaced only by the complete PDF, so
// that a full disk or a file-size limit leaves the old file whole; the job file the program
// reads or has open is never replaced. Returns std::nullopt, or the cause as MakePagesPdf or
// WriteOutputFile tells it, without the path. An empty range writes nothing and succeeds.
std::optional<std::string> WritePagesPdf(const std::string& path, const PagePrinter& printer,
                                         const PdfPaper& paper, PageRange range);
// The same of any pages.
std::optional<std::string> WritePagesPdf(const std::string& path,
                                         const std::vector<PagePainter>& pages,
                                         const PdfPaper& paper, PageRange range);

}  // namespace zarkelon
