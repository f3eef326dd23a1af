// Group boxes framed as the dialog templates expect them.
#pragma once

class QGroupBox;

namespace zarkelon {

// The frame fills the group's template rectangle, its top line runs through the middle of the
// title (so that controls placed just below the title stay inside the frame) and the title
// sits on that line a little in from the left. A group without a title is framed the same way.
void FrameAsTemplateGroup(QGroupBox& group);

}  // namespace zarkelon
