// Group boxes whose top line runs through their title.
#include "widgets/group_frame.h"

#include <QFontMetrics>
#include <QGroupBox>

namespace zarkelon {

// Styles a group box so that its top border runs through the middle of the title, which is placed
// from the top of the margin. The font is measured here once, so it must be set before the call.
void FrameAsTemplateGroup(QGroupBox& group) {
    const QFontMetrics metrics(group.font());
    // With a font 15 pixels high the margin is 7, which puts the border 7 pixels down.
    const int halfTitle = metrics.height() / 2;
    const int indent = metrics.averageCharWidth();
    group.setStyleSheet(QStringLiteral("QGroupBox { border: 1px solid palette(mid); "
                                       "margin-top: %1px; padding: 0px; }"
                                       "QGroupBox::title { subcontrol-origin: margin; "
                                       "subcontrol-position: top left; left: %2px; "
                                       "padding: 0px 1px; }")
                            .arg(halfTitle)
                            .arg(indent));
}

}  // namespace zarkelon
