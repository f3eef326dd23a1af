// The file-size limit's signal, which would otherwise end the program in the middle of a save.
#pragma once

namespace zarkelon {

// Makes a write past the file-size limit (ulimit -f) fail with EFBIG instead of ending the
// program by SIGXFSZ, so that a save cut short by the limit is reported like one cut short by
// a full disk, and the unsaved list survives it. Called first thing in main; it holds for the
// whole process and the programs it starts.
void IgnoreFileSizeSignal();

}  // namespace zarkelon
