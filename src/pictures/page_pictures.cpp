// The picture group of each column position.
#include "pictures/page_pictures.h"

namespace zarkelon {

int PictureGroup(ColumnPosition position) {
    switch (position) {
        case kPositionMiddle:
            return 0;
        case kPositionEdge:
            return 1;
        case kPositionCorner:
        case kPositionAsymCorner:
            return 2;
        default:
            return -1;
    }
}

}  // namespace zarkelon
