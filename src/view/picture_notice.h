// What the program tells about a pyramid picture it cannot draw: at start-up and in the exports.
#pragma once

#include <string>
#include <string_view>

#include "view/dib.h"

namespace zarkelon {

// The start-up message for a picture name that holds a folder, a FIFO, a device or a socket:
// "Рисунок «path» не является обычным файлом."
std::string NotRegularPictureMessage(std::string_view path);

}  // namespace zarkelon
