// Texts cut and wrapped to a width by the surface's measure: whole where they fit, cut at a
// character with "…", broken at spaces, inside a word only where a word is wider than a line.
#include "report/text_fit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "surface/recording_surface.h"

namespace zarkelon {
namespace {

// Ten units a character, so that a width of 10·n holds n small letters.
const RecordingSurface kSurface(TextEstimate{10, 10, 16});

TEST(TextFitTest, CutsWithAnEllipsisToTheWidth) {
    struct Case {
        const char* text;
        int width;
        const char* fitted;
    } cases[] = {
        {"К-12", 40, "К-12"},
        {"К-12", 39, "К-…"},
        {"на асим. углу", 80, "на асим…"},
        // The spaces before the "…" go: it follows the word.
        {"ab cd", 40, "ab…"},
        {"абв", 10, "…"},
        {"абв", 9, ""},
        {"", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + std::string(" in ") + std::to_string(c.width));
        EXPECT_EQ(FitText(kSurface, c.text, c.width), c.fitted);
    }
}

TEST(TextFitTest, WrapsAtSpacesIntoAtMostItsLines) {
    using Lines = std::vector<std::string>;
    struct Case {
        const char* text;
        int width;
        std::size_t lines;
        Lines wrapped;
    } cases[] = {
        {"один два три", 120, 2, {"один два три"}},
        {"один два три", 80, 2, {"один два", "три"}},
        {"один  два три", 70, 2, {"один", "два три"}},
        {"один два три четыре", 80, 2, {"один два", "три чет…"}},
        // A word wider than the line is broken inside it.
        {"одиндватричетыре", 80, 2, {"одиндват", "ричетыре"}},
        {"одиндватричетыре", 80, 3, {"одиндват", "ричетыре"}},
        // The text's own line breaks; what goes past the last line is cut.
        {"Метод расчета,\nпринятый в проекте", 200, 2, {"Метод расчета,", "принятый в проекте"}},
        {"а\nб\nв", 30, 2, {"а", "б в"}},
        {"а\nб\nв", 20, 2, {"а", "б…"}},
        {"один два", 80, 1, {"один два"}},
        {"один два три", 80, 1, {"один дв…"}},
        {"", 80, 2, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + std::string(" in ") + std::to_string(c.width));
        EXPECT_EQ(WrapText(kSurface, c.text, c.width, c.lines), c.wrapped);
    }
}

}  // namespace
}  // namespace zarkelon
