// The list's title block as the windows share it: a change goes into the list and is told, as an
// edit (the list is modified) and as a change; the same block again, or a γb1 that is no factor
// of the code, tells nothing and changes nothing.
#include "widgets/list_title.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <functional>

namespace zarkelon {
namespace {

TEST(ListTitleTest, ChangesGoIntoTheListAndAreToldOnce) {
    JobList list;
    ListTitle title(list);
    QSignalSpy edited(&title, &ListTitle::edited);
    QSignalSpy changed(&title, &ListTitle::changed);
    EXPECT_EQ(title.AdoptedMethod(), CheckMethod::Sp63);
    EXPECT_EQ(title.GammaB1(), 0.9);

    struct Step {
        const char* what;
        std::function<void()> step;
        bool told;
        ReportTitle after;
    };
    const ReportTitle design{"Дом", "", "", "", "", CheckMethod::Design, 0.9};
    const ReportTitle shortTerm{"Дом", "", "", "", "", CheckMethod::Design, 1.0};
    const Step steps[] = {
        {"the method and a text", [&] { title.SetTitle(design); }, true, design},
        {"the same again", [&] { title.SetTitle(design); }, false, design},
        {"γb1", [&] { title.SetGammaB1(1.0); }, true, shortTerm},
        {"γb1 the same", [&] { title.SetGammaB1(1.0); }, false, shortTerm},
        {"γb1 that is no factor", [&] { title.SetGammaB1(0.95); }, false, shortTerm},
        {"a block with such a γb1 keeps the list's",
         [&] {
             title.SetTitle({"Дом", "2", "", "", "", CheckMethod::Design, 0.5});
         },
         true, ReportTitle{"Дом", "2", "", "", "", CheckMethod::Design, 1.0}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        edited.clear();
        changed.clear();
        s.step();
        EXPECT_EQ(edited.count(), s.told ? 1 : 0);
        EXPECT_EQ(changed.count(), s.told ? 1 : 0);
        EXPECT_EQ(list.Title(), s.after);
    }
    // A new list's block: a change, but no edit of the list.
    edited.clear();
    changed.clear();
    list.SetTitle({});
    title.Replaced();
    EXPECT_EQ(edited.count(), 0);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(title.GammaB1(), 0.9);
}

}  // namespace
}  // namespace zarkelon
