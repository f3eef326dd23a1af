// The six pyramid pictures as the page takes them: a pair per position group.
#pragma once

#include "core/job_record.h"

namespace zarkelon {

class CDib;

// The pyramid pictures by position group: 0 middle, 1 edge, 2 corner (positions 3 and 4 both
// use the corner pair). The pointers are borrowed and may be null; a null or invalid picture
// is skipped.
struct PagePictures {
    const CDib* floor[3] = {nullptr, nullptr, nullptr};  // drawn at the left
    const CDib* mat[3] = {nullptr, nullptr, nullptr};    // drawn at the right
};

// The picture group a position's page draws: 0 middle, 1 edge, 2 both corners; -1 for a
// position without pictures.
int PictureGroup(ColumnPosition position);

}  // namespace zarkelon
