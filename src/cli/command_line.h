// The program's command line: the window with an optional job file, or a headless command.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "report/csv_report.h"

namespace zarkelon {

enum class CommandMode {
    Window,  // start the program, opening `file` when given
    Help,
    Version,
    Report,  // batch report of every job of `file`
    Png,     // the result page of one entry painted into an image
    Pdf,     // the same entry printed to a PDF
    Import,  // the rows of the table `file` written as the job file `output`
};

struct Command {
    CommandMode mode = CommandMode::Window;
    bool detailed = false;
    bool csv = false;  // --csv or --csv-ru
    // The form of the CSV report: --csv the present one, --csv-ru the Russian one in UTF-8 or,
    // with --encoding cp1251, in Windows-1251.
    CsvFormat csvFormat = CsvFormat::kPlain;
    bool pyramid = false;
    int entry = 1;  // 1-based, for the page export
    // --code: the report adds the current code's check by this γb1 (--gamma-b1, 0.9 unless
    // given); none: the design's method alone.
    std::optional<double> sp63GammaB1;
    std::string output;  // the image or PDF the page export writes, the job file the import
    std::string file;    // the job file read; for the import, the table
};

// Parses the arguments after the program name. Returns std::nullopt and sets `error`
// (one line in Russian) when they make no valid command.
std::optional<Command> ParseCommandLine(const std::vector<std::string>& args, std::string& error);

// What --help prints: every option.
std::string UsageText();

// What --version prints: one line, "zarkelon " and kProgramVersion ("zarkelon 1.0.0").
std::string VersionText();

}  // namespace zarkelon
