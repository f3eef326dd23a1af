// Texts fitted to the room of their cells, measured on the surface they are drawn on: a page is
// laid out once, its cells fixed, and each surface (a PDF, a printer, the preview) cuts or
// wraps the texts to them in its own font as it draws the page.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "surface/surface.h"

namespace zarkelon {

// What ends a text that was cut.
inline constexpr std::string_view kEllipsis = "…";

// `text` whole where it is at most `width` units wide on `surface`; else its longest beginning
// (whole characters) that fits with "…" after it, the spaces before the "…" dropped; "" where not
// even "…" fits.
std::string FitText(const Surface& surface, std::string_view text, int width);

// `text` in at most `lines` lines (at least one), each at most `width` units wide: a line
// break in the text starts a new line; a line too long is broken after its last space that
// leaves a beginning which fits, or inside a word wider than the whole line; the last line
// holds the rest, cut by FitText. The spaces at a break are dropped. An empty text is one empty
// line.
std::vector<std::string> WrapText(const Surface& surface, std::string_view text, int width,
                                  std::size_t lines);

}  // namespace zarkelon
