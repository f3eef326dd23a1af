// Headless export of the result page: one job of a job file painted into an image.
#pragma once

#include <iosfwd>

#include "cli/command_line.h"

namespace zarkelon {

// Loads entry `command.entry` as the list dialog does, calculates it and paints the screen
// page into a 950 × 713 image, one pixel per page unit, on white, with the pictures from the
// program folder's BMP/. Errors go to `err` as one line; returns the exit status.
int ExportPagePng(const Command& command, std::ostream& err);

}  // namespace zarkelon
