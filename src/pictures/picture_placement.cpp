// Placement arithmetic of the pictures: truncation toward zero after each product.
#include "pictures/picture_placement.h"

#include <cmath>
#include <limits>

namespace zarkelon {
namespace {

// Products are taken in long double: a 32-bit integer times a float is exact there, so
// the truncation sees the true product. NaN counts as 0; beyond the int range clamps.
int TruncToInt(long double value) {
    if (std::isnan(value)) {
        return 0;
    }
    constexpr long double kMin = std::numeric_limits<int>::min();
    constexpr long double kMax = std::numeric_limits<int>::max();
    if (value <= kMin) {
        return std::numeric_limits<int>::min();
    }
    if (value >= kMax) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(std::trunc(value));
}

int ScaledSize(std::int32_t pixels) {
    const long double size = std::fabs(static_cast<long double>(pixels));
    return TruncToInt(size * static_cast<long double>(kPictureScale));
}

}  // namespace

PictureRect ScreenPicturePlacement(int x, std::int32_t width, std::int32_t height, bool hasTitle) {
    return PictureRect{x, kPictureTop + (hasTitle ? kTitleOffset : 0), ScaledSize(width),
                       ScaledSize(height)};
}

PictureRect PaperPicturePlacement(int x, std::int32_t width, std::int32_t height, bool hasTitle,
                                  float scaleX, float scaleY, int dpiY) {
    const int topMargin = TruncToInt(std::trunc(static_cast<double>(dpiY) * 0.8));
    const int top = kPictureTop + (hasTitle ? kTitleOffset : 0);
    const long double sx = scaleX;
    const long double sy = scaleY;
    const long double y = TruncToInt(static_cast<long double>(top) * sy);
    return PictureRect{x, TruncToInt(y + topMargin), TruncToInt(ScaledSize(width) * sx),
                       TruncToInt(ScaledSize(height) * sy)};
}

}  // namespace zarkelon
