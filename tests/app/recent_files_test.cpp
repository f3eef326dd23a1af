// The recent files' names in the File menu: a file's name alone, with its folder where
// another recent file has the same name.
#include "app/recent_files.h"

#include <gtest/gtest.h>

namespace zarkelon {
namespace {

TEST(RecentFileMenuNamesTest, SameNamesAreToldApartByTheirFolders) {
    const struct {
        const char* name;
        QStringList paths;
        QStringList shown;
    } cases[] = {
        {"all different",
         {"/home/u/worked-examples.zrk", "/home/u/a/list.zrk"},
         {"worked-examples.zrk", "list.zrk"}},
        {"two of one name among others",
         {"/home/u/a/list.zrk", "/home/u/other.zrk", "/home/u/b/list.zrk"},
         {"list.zrk (/home/u/a)", "other.zrk", "list.zrk (/home/u/b)"}},
        {"two pairs",
         {"/a/x.zrk", "/b/x.zrk", "/a/y.zrk", "/b/y.zrk"},
         {"x.zrk (/a)", "x.zrk (/b)", "y.zrk (/a)", "y.zrk (/b)"}},
        {"one in the root folder",
         {"/list.zrk", "/home/list.zrk"},
         {"list.zrk (/)", "list.zrk (/home)"}},
        // Names differing in case are different files, and read apart as they are.
        {"case differs", {"/a/List.zrk", "/b/list.zrk"}, {"List.zrk", "list.zrk"}},
        {"none", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RecentFileMenuNames(c.paths), c.shown);
    }
}

}  // namespace
}  // namespace zarkelon
