// The six pyramid pictures and the program folder they are read from.
#include "pictures/picture_set.h"

#include "pictures/picture_files.h"
#include "pictures/picture_notice.h"

namespace zarkelon {

std::filesystem::path ProgramFolder() {
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) return exe.parent_path();
    // A successful call clears the error left by read_symlink, so the test below speaks of this
    // call alone; if both fail, "." still gives a usable relative path.
    const auto here = std::filesystem::current_path(error);
    return error ? std::filesystem::path(".") : here;
}

PictureSet::PictureSet(const std::filesystem::path& folder) {
    // A picture that fails to load still takes its place, with the failure in its status, so the
    // indexes in Pages() hold.
    for (auto name : kPictureFileNames)
        pictures_.push_back(std::make_unique<CDib>((folder / name).string()));
}

PagePictures PictureSet::Pages() const {
    PagePictures pages{};
    for (int group = 0; group < 3; ++group) {
        // Relies on the floor, mat order of kPictureFileNames: group 1 takes entries 2 and 3, the
        // edge pair.
        pages.floor[group] = pictures_[2 * group].get();
        pages.mat[group] = pictures_[2 * group + 1].get();
    }
    return pages;
}

std::vector<std::string> PictureSet::StartUpMessages() const {
    std::vector<std::string> messages;
    for (const auto& picture : pictures_) {
        // A picture has one status, so at most one of these two tests adds a message.
        if (picture->IsNotBitmap()) messages.emplace_back(kNotBitmapMessage);
        if (picture->GetStatus() == DibStatus::kNotRegularFile)
            messages.push_back(NotRegularPictureMessage(picture->GetPath()));
    }
    return messages;
}

}  // namespace zarkelon
