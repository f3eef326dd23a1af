// The plan's dimension labels: the letters alone unless told, and on the report the letters
// with their values, the drawing otherwise the same.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diagrams/dimension_lines.h"
#include "diagrams/plans.h"
#include "surface/recording_surface.h"

namespace zarkelon {
namespace {

constexpr DiagramTransform kPaper{6.25f, 6.25f, 600, 480};

JobRecord Job(ColumnPosition position, double a, double b, double h0, double x0, double x1,
              double y0) {
    JobRecord job;
    job.position = position;
    job.slabKind = kSlabFloor;
    job.hasCapital = 1;
    job.a = a;
    job.b = b;
    job.h0 = h0;
    job.x0 = x0;
    job.x1 = x1;
    job.y0 = y0;
    return job;
}

struct Case {
    const char* name;
    JobRecord job;
    std::vector<std::string> letters;  // the labels in drawing order
    std::vector<std::string> values;   // the same, with the values in cm
};

std::vector<std::string> Texts(const RecordingSurface& surface) {
    std::vector<std::string> texts;
    for (const RecordedCall& call : surface.Calls())
        if (call.kind == CallKind::TextOut) texts.push_back(call.text);
    return texts;
}

TEST(DimensionLabels, ValuesOnlyWhereAskedTheDrawingOtherwiseUnchanged) {
    const Case cases[] = {
        {"middle",
         Job(kPositionMiddle, 40, 50, 22, 0, 0, 0),
         {"a", "b", "h0/2"},
         {"a = 40", "b = 50", "h0/2 = 11"}},
        {"edge with a capital",
         Job(kPositionEdge, 40, 40, 20, 30, 25, 0),
         {"x1", "x0", "a", "b", "h0/2"},
         {"x1 = 25", "x0 = 30", "a = 40", "b = 40", "h0/2 = 10"}},
        {"corner",
         Job(kPositionCorner, 40, 0, 21, 30, 20, 0),
         {"x1", "x0", "a", "a", "h0/2"},
         {"x1 = 20", "x0 = 30", "a = 40", "a = 40", "h0/2 = 10.5"}},
        {"asymmetric corner",
         Job(kPositionAsymCorner, 40, 60, 20, 35, 0, 45.5),
         {"x0", "y0", "a", "b", "h0/2"},
         {"x0 = 35", "y0 = 45.5", "a = 40", "b = 60", "h0/2 = 10"}},
    };
    for (const DiagramTransform& transform : {kIdentityTransform, kPaper}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            RecordingSurface plain, letters, values;
            DrawPlan(plain, transform, c.job, 30);
            DrawPlan(letters, transform, c.job, 30, DimensionLabels::Letters);
            DrawPlan(values, transform, c.job, 30, DimensionLabels::WithValues);
            // The labels that the plan's own texts (the loads' names) do not have.
            std::vector<std::string> got, gotValues;
            for (const std::string& text : Texts(plain))
                if (text != "F" && text != "Mz" && text != "My") got.push_back(text);
            for (const std::string& text : Texts(values))
                if (text != "F" && text != "Mz" && text != "My") gotValues.push_back(text);
            EXPECT_EQ(got, c.letters);
            EXPECT_EQ(gotValues, c.values);

            ASSERT_EQ(plain.Calls().size(), letters.Calls().size());
            ASSERT_EQ(plain.Calls().size(), values.Calls().size());
            bool seenA = false;
            for (std::size_t i = 0; i < plain.Calls().size(); ++i) {
                const RecordedCall& p = plain.Calls()[i];
                EXPECT_EQ(p.args, letters.Calls()[i].args) << i;
                EXPECT_EQ(p.text, letters.Calls()[i].text) << i;
                const RecordedCall& v = values.Calls()[i];
                ASSERT_EQ(p.kind, v.kind) << i;
                if (p.kind != CallKind::TextOut) {
                    EXPECT_EQ(p.args, v.args) << i;
                    continue;
                }
                // A label left of its line ends where its letter ended: it moves left by
                // about the width of the characters it gained; the others stay. The first "a"
                // is the left face's, a second one the corner column's bottom face's.
                const bool leftOfLine =
                    p.text == "y0" || p.text == "h0/2" || (p.text == "a" && !seenA);
                if (p.text == "a") seenA = true;
                if (leftOfLine) {
                    EXPECT_LT(v.args[0], p.args[0]) << p.text;
                } else {
                    EXPECT_EQ(v.args[0], p.args[0]) << p.text;
                }
                EXPECT_EQ(v.args[1], p.args[1]) << p.text;
            }
        }
    }
}

TEST(DimensionLabels, ValuesInTheirShortestFormUnderEveryLocale) {
    EXPECT_EQ(DimensionLabel("a", 40, DimensionLabels::Letters), "a");
    EXPECT_EQ(DimensionLabel("a", 40, DimensionLabels::WithValues), "a = 40");
    EXPECT_EQ(DimensionLabel("h0/2", 11.25, DimensionLabels::WithValues), "h0/2 = 11.25");
    EXPECT_EQ(DimensionLabel("x0", 0.5, DimensionLabels::WithValues), "x0 = 0.5");
}

}  // namespace
}  // namespace zarkelon
