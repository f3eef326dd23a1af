// The program's icons assembled from the drawn pictures.
#include "gfx/app_icons.h"

#include <QPixmap>

#include "gfx/icon_drawing.h"

namespace zarkelon {
namespace {

QIcon IconOfAllSizes(QImage (*draw)(int)) {
    QIcon icon;
    for (const int size : kIconSizes) icon.addPixmap(QPixmap::fromImage(draw(size)));
    return icon;
}

}  // namespace

QIcon ProgramIcon() {
    return IconOfAllSizes(&DrawProgramIcon);
}

QIcon DocumentIcon() {
    return IconOfAllSizes(&DrawDocumentIcon);
}

QIcon FileNoteIcon() {
    return QIcon(QPixmap::fromImage(DrawFileNoteMark()));
}

}  // namespace zarkelon
