// The list's report printed page by page: onto a printer or the print preview, or streamed into
// a PDF that replaces its file only when complete.
#pragma once

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <cstddef>
#include <optional>
#include <string>

#include "gfx/page_pdf.h"
#include "gfx/page_printer.h"
#include "jobs/read_progress.h"
#include "pictures/page_pictures.h"
#include "report/floor_report.h"

namespace zarkelon {

// The sheet a report is laid out for on paper of `layout`: its printable area.
ReportSheet SheetOf(const QPageLayout& layout, ScreenDpi screen);

// The A4 upright paper with margins of 10 points that the headless PDFs are printed on, at
// 600 dots per inch.
PdfPaper A4PdfPaper();

// Today as the title block writes a date: "19.12.2026".
std::string TodayText();

// Prints the report's pages. Borrows the report, the pictures and the picture images, which
// outlive it; `pictureImages` may be null.
class ReportPrinter {
public:
    ReportPrinter(const FloorReport& report, const PagePictures& pictures, ScreenDpi screen,
                  PictureImageCache* pictureImages = nullptr);

    // Page `number` (from 1) on a painter active on the paper; the painter's state is left as
    // it was found.
    void PaintPage(QPainter& painter, std::size_t number) const;

    // Every page of the report, one after another on `device` (a printer, the preview's
    // printer), telling `progress` the pages done of all after each. False when the painter
    // could not start on the device or progress stopped it.
    bool Print(QPagedPaintDevice& device, const WorkProgress& progress = {}) const;

    // The report as a PDF on `paper`, its pages written into the file as they are made, so
    // that memory does not grow with the list, through WriteOutputFile: the file at `path` is
    // replaced only by the complete PDF; a full disk, a failure or a stop by `progress` leaves
    // the old file as it was, or none, and no temporary; the job file the program reads or has
    // open is refused before anything is made. Returns std::nullopt, or the cause as
    // WriteOutputFile tells it (kWriteAbandoned when stopped), without the path.
    std::optional<std::string> WritePdf(const std::string& path, const PdfPaper& paper,
                                        const WorkProgress& progress = {}) const;

private:
    const FloorReport& report_;
    PagePictures pictures_;
    ScreenDpi screen_;
    PictureImageCache* pictureImages_;
};

}  // namespace zarkelon
