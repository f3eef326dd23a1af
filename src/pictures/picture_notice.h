// What the program tells about a pyramid picture it cannot draw: at start-up and in the exports.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/job_record.h"
#include "pictures/dib.h"
#include "pictures/page_pictures.h"

namespace zarkelon {

// The start-up message for a picture name that holds a folder, a FIFO, a device or a socket:
// "Рисунок «path» не является обычным файлом."
std::string NotRegularPictureMessage(std::string_view path);

// Why a picture with this status is not drawn, one phrase fit to follow a colon: "файл не
// найден", "не является обычным файлом"... Empty for a valid picture.
std::string_view PictureRefusalReason(DibStatus status);

// The warnings of a headless export for the pictures the job's page would draw but cannot, one
// line each without its newline, the floor-slab picture first:
// "zarkelon: предупреждение: рисунок «path» не выведен: reason". None when the job's page
// draws no pictures (pyramidView off, or a position without them); a null picture is skipped.
// A valid picture of a depth no surface draws (16 or 32 bits) is told as kInvalid.
std::vector<std::string> UnusedPictureWarnings(const PagePictures& pictures, const JobRecord& job);

}  // namespace zarkelon
