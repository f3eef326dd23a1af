// The help icon of the dialogs' Help buttons: a black question mark on a bright green ground.
#pragma once

#include <QIcon>
#include <QImage>

namespace zarkelon {

// One size of the icon, side × side pixels (32 or 16), in the 16-colour palette: every pixel
// is either black or bright green (0, 255, 0). Any other side gives a null image.
QImage HelpIconImage(int side);

// The icon with its 32 × 32 and 16 × 16 images. Buttons show the 32 × 32 one.
QIcon HelpIcon();

}  // namespace zarkelon
