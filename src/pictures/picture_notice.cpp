// What the program tells about a pyramid picture it cannot draw.
#include "pictures/picture_notice.h"

#include "surface/surface.h"
#include "pictures/dib.h"
#include "platform/posix_file.h"

namespace zarkelon {

// The phrase comes from the shared kNotRegularFile, which StatusOfRefusal in dib.cpp also compares
// refusals against, so this message and PictureRefusalReason change together with it.
std::string NotRegularPictureMessage(std::string_view path) {
    std::string text = "Рисунок «";
    text += path;
    text += "» ";
    text += kNotRegularFile;
    text += '.';
    return text;
}

std::string_view PictureRefusalReason(DibStatus status) {
    static_assert(CDib::kMaxSide == 4096, "the reason below names the largest picture");
    switch (status) {
        case DibStatus::kValid:
            return {};
        case DibStatus::kAbsent:
            return "файл не найден";
        case DibStatus::kUnreadable:
            return "не удается прочитать файл";
        case DibStatus::kNotRegularFile:
            return kNotRegularFile;
        case DibStatus::kNotBitmap:
            return "не является файлом BMP";
        case DibStatus::kInvalid:
            return "рисунок BMP такого вида не поддерживается или больше 4096 × 4096 точек";
    }
    // Reached only by a value outside the enumerators; with no default case, the compiler can warn
    // when a new status has no phrase.
    return {};
}

std::vector<std::string> UnusedPictureWarnings(const PagePictures& pictures, const JobRecord& job) {
    std::vector<std::string> lines;
    const int group = PictureGroup(job.position);
    // PictureGroup gives -1 for a position without pictures, so this test must come before group
    // indexes the arrays below.
    if (!job.pyramidView || group < 0) return lines;
    for (const CDib* picture : {pictures.floor[group], pictures.mat[group]}) {
        if (picture == nullptr) continue;
        // A local copy, so the downgrade to kInvalid below changes only the warning: a 32-bit
        // picture gets the kInvalid phrase here while its own status stays kValid.
        DibStatus status = picture->GetStatus();
        // A 16- or 32-bit picture reads well but no surface draws it.
        if (status == DibStatus::kValid && !IsDrawnPictureDepth(picture->GetBitsPerPixel()))
            status = DibStatus::kInvalid;
        if (status == DibStatus::kValid) continue;
        lines.push_back("zarkelon: предупреждение: рисунок «" + picture->GetPath() +
                        "» не выведен: " + std::string(PictureRefusalReason(status)));
    }
    return lines;
}

}  // namespace zarkelon
