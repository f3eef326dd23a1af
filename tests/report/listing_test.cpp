// The intermediate-results listing: lines per case, places and the recomputation.
#include "report/listing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/job_record.h"
#include "worked.h"

namespace zarkelon {
namespace {

// Drops the coordinates, so that a whole listing compares as one vector of texts; x and y are
// checked on the lines themselves.
std::vector<std::string> Texts(const std::vector<ListingLine>& lines) {
    std::vector<std::string> texts;
    for (const auto& line : lines) texts.push_back(line.text);
    return texts;
}

struct ListingCase {
    const char* name;
    JobRecord job;
    std::vector<std::string> lines;  // after the header
};

TEST(ListingTest, LinesOfEveryCase) {
    const std::vector<ListingCase> cases = {
        {"middle",
         testing::MiddleJob(),
         {"Lx = 60.0 см;  Ly = 60.0 см;  u = 240.0 см.",
          "ex = 10.0 см;  Iy = 144000.0 см**3; Wy = 4800.0 см**2",
          "ey = 0.0 см;  Ix = 144000.0 см**3; Wx = 4800.0 см**2", "Fb = 51.4 т."}},
        {"edge",
         testing::EdgeJob(),
         {"Lx = 60.0 см;  Ly = 60.0 см;  u = 180.0 см.",
          "x_in = 20.0 см;  x_out = 40.0 см;  e0 = 10.0 см.",
          "del_ex = 10.0 см;  ex = 0.0 см;  Iy = 72000.0 см**3; Wy1 = 3600.0 см**2;  Wy2 = "
          "1800.0 см**2",
          "ey = 5.0 см;  Ix = 126000.0 см**3; Wx = 4200.0 см**2", "Fb = 38.5 т."}},
        {"corner",
         testing::CornerJob(),
         {"Lx = Ly = 60.0 см;  u = 120.0 см.", "x_in = x_out = 21.2 см;  e0 = 21.2 см.",
          "del_ex = 0.0 см;  ex = 21.2 см;  Iy = 18000.0 см**3; Wy = 848.5 см**2",
          "ey = 0.0 см;  Ix = 72000.0 см**3; Wx = 1697.1 см**2", "Fb = 25.7 т."}},
        {"asymmetric corner",
         testing::AsymCornerJob(),
         {"Lx = 80.0 см;  Ly = 60.0 см;  u = 140.0 см.",
          "x_out = 57.1 см;  y_out = 47.1 см;  ex0 = 17.1 см;  ey0 = 17.1 см.",
          "del_ex = 10.0 см;  ex = 7.1 см;  del_ey = 5.0 см;  ey = 22.1 см.",
          "Iy = 97523.8 см**3;  Wy = 1706.7 см**2;  Ix = 48857.1 см**3;  Wx = 1036.4 см**2.",
          "Fb = 30.0 т."}},
    };
    // Each case is copied, so c.job can be modified although the table is const.
    for (auto c : cases) {
        const auto lines = PrepareListing(c.job);
        // Must stop the test on a mismatch: lines[0] and all.begin() + 1 below need at least the
        // header.
        ASSERT_EQ(lines.size(), c.lines.size() + 1) << c.name;
        EXPECT_EQ(lines[0].text, "Вывод промежуточных результатов:");
        const auto all = Texts(lines);
        const std::vector<std::string> texts(all.begin() + 1, all.end());
        EXPECT_EQ(texts, c.lines) << c.name;
        // The header takes i = 0 at y = 630 and each line stands 30 lower, so the edge case's
        // sixth line is at 780.
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].x, 7);
            EXPECT_EQ(lines[i].y, 630 + 30 * static_cast<int>(i)) << c.name << " " << i;
        }
    }
}

// The height is the y one step past the last line: for the middle case, header and four lines, 630
// + 30 * 5 = 780. A title moves the whole listing down one step of 30, and the edge case has one
// line more than the middle one.
TEST(ListingTest, ScrollHeightAndTitleOffset) {
    JobRecord job = testing::MiddleJob();
    EXPECT_EQ(ListingScrollHeight(job), 780);
    job.title = "К-1";
    EXPECT_EQ(ListingScrollHeight(job), 810);
    EXPECT_EQ(PrepareListing(job).front().y, 660);
    job.position = kPositionEdge;
    EXPECT_EQ(ListingScrollHeight(job), 840);
    job.title.clear();
    EXPECT_EQ(ListingScrollHeight(job), 810);
}

TEST(ListingTest, ListsTheInputsResultsAndLeavesTheJobAsItWas) {
    // Printed for a job that was never calculated, whose stored results are stale: the
    // listing's Fb is the one of the current inputs, and the job keeps what it held.
    JobRecord job = testing::MiddleJob();
    // Four different values, so that a result overwritten or put into another field shows up
    // below.
    job.result.Fult = 2;
    job.result.Fb = 1;
    job.result.AswMax = 3;
    job.result.AswRec = 4;
    const auto lines = PrepareListing(job);
    // The same Fb as in the middle case's table above, not the stored 1.
    EXPECT_EQ(lines.back().text, "Fb = 51.4 т.");
    EXPECT_EQ(job.result.Fult, 2);
    EXPECT_EQ(job.result.Fb, 1);
    EXPECT_EQ(job.result.AswMax, 3);
    EXPECT_EQ(job.result.AswRec, 4);
    // Recomputing for the listing must not pass the job off as calculated, as the stored results
    // are still the stale ones.
    EXPECT_FALSE(job.resultsValid);
}

// Breaks one condition at a time with the others met: results not yet valid, detailed output off,
// position unknown.
TEST(ListingTest, OnlyUnderValidResultsOfAKnownCaseOnScreen) {
    JobRecord job = testing::EdgeJob();
    job.detailedOutput = true;
    EXPECT_FALSE(ShowsListingOnScreen(job));
    ASSERT_TRUE(Calculate(job));
    EXPECT_TRUE(ShowsListingOnScreen(job));
    job.detailedOutput = false;
    EXPECT_FALSE(ShowsListingOnScreen(job));
    job.detailedOutput = true;
    // Set directly, after Calculate has succeeded, so the position alone is what refuses the
    // listing here. PrepareListing then gives no lines at all, not even the header, so front() and
    // back() may not be used on its result unchecked.
    job.position = 7;
    EXPECT_FALSE(ShowsListingOnScreen(job));
    EXPECT_TRUE(PrepareListing(job).empty());
}

}  // namespace
}  // namespace zarkelon
