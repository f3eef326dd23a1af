// The current code's check's page printed: onto a printer, the preview or a PDF, as one page.
#pragma once

#include <QPainter>

#include "core/job_inputs.h"
#include "gfx/page_pdf.h"
#include "gfx/page_printer.h"

namespace zarkelon {

// The page of the check (DrawSp63Page) on `painter`, which is active on the paper: page units
// scaled by the paper's over the screen's resolution, shrunk evenly where the page would not
// fit the paper's width or height, centred across it from its top. The painter's state is left
// as it was found.
void PaintSp63Page(QPainter& painter, const JobInputs& job, double gammaB1, ScreenDpi screen);

// The printout of the check: its one page, painted from a copy of the job.
std::vector<PagePainter> Sp63Pages(const JobInputs& job, double gammaB1, ScreenDpi screen);

// The paper of the check's PDF: A4 upright with margins of 15 mm, at 600 dots per inch.
PdfPaper Sp63PdfPaper();

}  // namespace zarkelon
