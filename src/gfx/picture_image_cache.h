// The pictures' images kept from one paint to the next, so that each picture is converted once.
#pragma once

#include <QImage>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "surface/surface.h"

namespace zarkelon {

// Images made by PictureToImage, kept under their pictures' identities. Converting a picture
// costs as much as it has pixels, and the page draws its two pictures on every paint and
// scroll; the same picture is drawn again and again for the program's life, so its image is
// made once. Both bounds hold at all times: when a new image would pass one, the images drawn
// least recently go first. Belongs to one thread (the one that paints).
class PictureImageCache {
public:
    // The program's six pictures; two 4096 × 4096 images of 4 bytes a pixel, the pair one
    // page shows at the largest size the reader takes.
    static constexpr std::size_t kMaxImages = 6;
    static constexpr qsizetype kMaxBytes = qsizetype{128} << 20;

    explicit PictureImageCache(std::size_t maxImages = kMaxImages, qsizetype maxBytes = kMaxBytes);

    // The picture's image, as PictureToImage makes it. A picture with identity 0, one whose
    // image is null, and one whose image alone is larger than the byte bound are converted on
    // every call and not kept.
    QImage Image(const PictureView& picture);

    // How many times a picture was converted since the cache was made.
    std::size_t Conversions() const { return conversions_; }

private:
    struct Entry {
        std::uint64_t identity = 0;
        QImage image;
    };
    void Keep(std::uint64_t identity, const QImage& image);

    std::size_t maxImages_;
    qsizetype maxBytes_;
    std::vector<Entry> entries_;  // the most recently drawn first
    qsizetype bytes_ = 0;         // the kept images' pixels
    std::size_t conversions_ = 0;
};

}  // namespace zarkelon
