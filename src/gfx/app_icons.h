// The program's icons as Qt icons, for the main window, the job files and the menu.
#pragma once

#include <QIcon>

namespace zarkelon {

// The program icon at every size of kIconSizes; the main window's icon.
QIcon ProgramIcon();

// The document icon at every size of kIconSizes; the job files' icon.
QIcon DocumentIcon();

// The 13 × 13 green exclamation mark shown beside "О файловых операциях".
QIcon FileNoteIcon();

}  // namespace zarkelon
