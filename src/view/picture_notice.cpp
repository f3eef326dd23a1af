// What the program tells about a pyramid picture it cannot draw.
#include "view/picture_notice.h"

#include "platform/posix_file.h"

namespace zarkelon {

std::string NotRegularPictureMessage(std::string_view path) {
    std::string text = "Рисунок «";
    text += path;
    text += "» ";
    text += kNotRegularFile;
    text += '.';
    return text;
}

}  // namespace zarkelon
