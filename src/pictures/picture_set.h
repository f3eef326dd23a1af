// The six pyramid pictures as the program holds them: read once at start-up, kept for its life.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "pictures/dib.h"
#include "pictures/page_pictures.h"

namespace zarkelon {

// The folder of the running program's own executable; the current folder when it cannot be
// found. Pictures come from its BMP/, help from its Help/.
std::filesystem::path ProgramFolder();

class PictureSet {
public:
    // Reads the six picture files from `folder` (normally ProgramFolder() / kPictureFolder).
    // A missing file is simply absent; none of them is required.
    explicit PictureSet(const std::filesystem::path& folder);

    // The pictures by position group, borrowed from this set.
    PagePictures Pages() const;

    // The start-up messages, one for each picture in the order they are read: kNotBitmapMessage
    // for a file that is not a bitmap, NotRegularPictureMessage for a name that is not a regular
    // file. Missing, unreadable and unhandled pictures are not told.
    std::vector<std::string> StartUpMessages() const;

private:
    std::vector<std::unique_ptr<CDib>> pictures_;
};

}  // namespace zarkelon
