// Headless exports of the result page: one job of a job file painted into an image or printed
// to a PDF, through the same page printer that the window's printing uses.
#pragma once

#include <iosfwd>

#include "cli/command_line.h"

namespace zarkelon {

// Loads entry `command.entry` as the list dialog does, calculates it and paints the screen
// page as the window shows it into a 950 × 713 image, one pixel per page unit, on white, with the
// pictures from the program folder's BMP/. Errors go to `err` as one line; returns the exit
// status. With the pyramid view, each picture of the job's pair that cannot be drawn is told
// on `err` as one warning line (UnusedPictureWarnings) and the page is written without it.
// Needs a QGuiApplication.
int ExportPagePng(const Command& command, std::ostream& err);

// The same job printed as the window's printing prints it, to an A4 PDF at 600 dots per inch:
// one page, or two with detailed output. With `command.all`, ExportReportPdf.
int ExportPagePdf(const Command& command, std::ostream& err);

// The report of every entry of the file (FloorReport, with the list's title block and today's
// date) streamed into an A4 PDF at 600 dots per inch that replaces its file only when complete.
int ExportReportPdf(const Command& command, std::ostream& err);

}  // namespace zarkelon
