// Headless exports of the result page: one job of a job file painted into an image or printed
// to a PDF, through the same result view the window shows.
#pragma once

#include <iosfwd>

#include "cli/command_line.h"

namespace zarkelon {

// Loads entry `command.entry` as the list dialog does, calculates it and paints the screen
// page through the view into a 950 × 713 image, one pixel per page unit, on white, with the
// pictures from the program folder's BMP/. Errors go to `err` as one line; returns the exit
// status. With the pyramid view, each picture of the job's pair that cannot be drawn is told
// on `err` as one warning line (UnusedPictureWarnings) and the page is written without it.
// Needs a QApplication.
int ExportPagePng(const Command& command, std::ostream& err);

// The same job printed through the view's printing path to an A4 PDF at 600 dots per inch:
// one page, or two with detailed output.
int ExportPagePdf(const Command& command, std::ostream& err);

}  // namespace zarkelon
