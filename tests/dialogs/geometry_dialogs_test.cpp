// The geometry dialogs: what the commands copy in and back, the x1 field's behaviour, refused
// numbers, closing without OK, and the templates' order and sizes.
#include "dialogs/geometry_dialogs.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

#include "dialog_test_support.h"
#include "dialogs/geometry_pictures.h"
#include "modal_driver.h"
#include "widgets/dialog_units.h"
#include "widgets/message_box.h"

namespace zarkelon {
namespace {

using testing::DriveModal;
using Runner = bool (*)(QWidget*, JobRecord&);

// Ticks or clears the capital box with a click on its square.
void ClickCapital(QWidget* dialog) {
    auto* box = Find<QCheckBox>(dialog, "checkCapital");
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}
// Replaces the text the way a user does: select all, delete, type.
void Retype(QWidget* dialog, const char* name, const char* text) {
    QLineEdit* edit = Find<QLineEdit>(dialog, name);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, QString::fromUtf8(text));
}

// A job whose every input differs, with valid results.
JobRecord StartJob() {
    JobRecord job;
    job.position = kPositionNone;
    job.slabKind = kSlabFloor;
    job.hasCapital = 1;
    job.a = 40;
    job.b = 30.5;
    job.h0 = 19;
    job.x0 = 25;
    job.x1 = 33.25;
    job.y0 = 0.125;
    job.F = 100000;
    job.Mz = 2e6;
    job.My = -3e5;
    job.Rbt = 10.7;
    job.Rsw = 2900;
    job.title = "Перекрытие";
    job.resultsValid = true;
    return job;
}

void ExpectSameInputs(const JobRecord& got, const JobRecord& want) {
    EXPECT_EQ(got.position, want.position);
    EXPECT_EQ(got.slabKind, want.slabKind);
    EXPECT_EQ(got.hasCapital, want.hasCapital);
    for (double JobRecord::*f : {&JobRecord::a, &JobRecord::b, &JobRecord::h0, &JobRecord::x0,
                                 &JobRecord::x1, &JobRecord::y0, &JobRecord::F, &JobRecord::Mz,
                                 &JobRecord::My, &JobRecord::Rbt, &JobRecord::Rsw})
        EXPECT_EQ(got.*f, want.*f);
    EXPECT_EQ(got.title, want.title);
    EXPECT_EQ(got.resultsValid, want.resultsValid);
}

// One field shown by a dialog: its edit, its record field, its text for StartJob() and the
// value typed over it.
struct Field {
    const char* edit;
    double JobRecord::*member;
    const char* shown;
    const char* typed;
    double typedValue;
};

const Field kFieldA{"editA", &JobRecord::a, "40", "41", 41};
const Field kFieldB{"editB", &JobRecord::b, "30.5", "31.75", 31.75};
const Field kFieldH0{"editH0", &JobRecord::h0, "19", "0", 0};
const Field kFieldX0{"editX0", &JobRecord::x0, "25", "-2.5", -2.5};
const Field kFieldX1{"editX1", &JobRecord::x1, "33.25", "1e2", 100};
const Field kFieldY0{"editY0", &JobRecord::y0, "0.125", "7", 7};

struct GeometryCase {
    const char* name;
    Runner run;
    ColumnPosition position;
    std::vector<Field> fields;  // copied both ways; every other input is left alone
    bool capitalBox;
    // What OK clears when it gives the job this position (StartJob() has none).
    std::vector<double JobRecord::*> cleared;
    bool capitalCleared;
};

const std::vector<GeometryCase> kCases = {
    {"middle",
     RunMiddleGeometryDialog,
     kPositionMiddle,
     {kFieldA, kFieldB, kFieldH0},
     false,
     {&JobRecord::x0, &JobRecord::x1, &JobRecord::y0},
     true},
    {"edge",
     RunEdgeGeometryDialog,
     kPositionEdge,
     {kFieldA, kFieldB, kFieldH0, kFieldX0, kFieldX1},
     true,
     {&JobRecord::y0},
     false},
    {"corner",
     RunCornerGeometryDialog,
     kPositionCorner,
     {kFieldA, kFieldH0, kFieldX0, kFieldX1},
     true,
     {&JobRecord::y0},
     false},
    {"asymmetric corner",
     RunAsymCornerGeometryDialog,
     kPositionAsymCorner,
     {kFieldA, kFieldB, kFieldH0, kFieldX0, kFieldY0},
     false,
     {&JobRecord::x1},
     true},
};

// StartJob() as OK gives it case c's position: what the position does not use is cleared.
JobRecord GivenPosition(const GeometryCase& c) {
    JobRecord want = StartJob();
    want.position = c.position;
    want.resultsValid = false;
    for (double JobRecord::*f : c.cleared) want.*f = 0;
    if (c.capitalCleared) want.hasCapital = 0;
    return want;
}

TEST(GeometryDialogsTest, OkCopiesTheDialogsFieldsInAndBack) {
    for (const GeometryCase& c : kCases) {
        SCOPED_TRACE(c.name);
        JobRecord job = StartJob();
        bool accepted = false;
        DriveModal([&] { accepted = c.run(nullptr, job); },
                   [&](QWidget* dialog) {
                       for (const Field& f : c.fields) EXPECT_EQ(Text(dialog, f.edit), f.shown);
                       if (c.capitalBox) {
                           EXPECT_TRUE(Checked(dialog, "checkCapital"));
                       }
                       for (const Field& f : c.fields) Retype(dialog, f.edit, f.typed);
                       Click(dialog, "ok");
                   });
        EXPECT_TRUE(accepted);
        JobRecord want = GivenPosition(c);
        for (const Field& f : c.fields) want.*f.member = f.typedValue;
        ExpectSameInputs(job, want);
    }
}

TEST(GeometryDialogsTest, OkWithoutChangesSetsThePositionAndClearsResults) {
    for (const GeometryCase& c : kCases) {
        SCOPED_TRACE(c.name);
        JobRecord job = StartJob();
        bool accepted = false;
        DriveModal([&] { accepted = c.run(nullptr, job); },
                   [](QWidget* dialog) { Click(dialog, "ok"); });
        EXPECT_TRUE(accepted);
        ExpectSameInputs(job, GivenPosition(c));
    }
}

// A new position clears what it does not use, so that nothing hidden travels on to the file;
// a job that keeps its position keeps every value, as stored job files have them.
TEST(GeometryDialogsTest, ANewPositionClearsWhatItDoesNotUse) {
    struct Transition {
        const char* name;
        ColumnPosition from;
        Runner run;
        double x1, y0, b;  // after OK, from StartJob()'s x1 33.25, y0 0.125, b 30.5
        int hasCapital;
    };
    const Transition kTransitions[] = {
        {"edge to asymmetric corner", kPositionEdge, RunAsymCornerGeometryDialog, 0, 0.125, 30.5,
         0},
        {"asymmetric corner to edge", kPositionAsymCorner, RunEdgeGeometryDialog, 33.25, 0, 30.5,
         1},
        {"asymmetric corner to corner", kPositionAsymCorner, RunCornerGeometryDialog, 33.25, 0,
         30.5, 1},
        {"edge to middle", kPositionEdge, RunMiddleGeometryDialog, 0, 0, 30.5, 0},
        {"asymmetric corner kept", kPositionAsymCorner, RunAsymCornerGeometryDialog, 33.25, 0.125,
         30.5, 1},
        {"edge kept", kPositionEdge, RunEdgeGeometryDialog, 33.25, 0.125, 30.5, 1},
    };
    for (const Transition& t : kTransitions) {
        SCOPED_TRACE(t.name);
        JobRecord job = StartJob();
        job.position = t.from;
        DriveModal([&] { t.run(nullptr, job); }, [](QWidget* dialog) { Click(dialog, "ok"); });
        EXPECT_EQ(job.x1, t.x1);
        EXPECT_EQ(job.y0, t.y0);
        EXPECT_EQ(job.b, t.b);
        EXPECT_EQ(job.hasCapital, t.hasCapital);
        EXPECT_EQ(job.a, 40);
        EXPECT_EQ(job.F, 100000);
    }
}

// The square corner column takes no b; the dialog shows the value kept, greyed, out of reach.
TEST(GeometryDialogsTest, CornerShowsTheKeptBGreyed) {
    JobRecord job = StartJob();
    job.position = kPositionEdge;
    DriveModal([&] { RunCornerGeometryDialog(nullptr, job); },
               [](QWidget* dialog) {
                   auto* b = Find<QLineEdit>(dialog, "editB");
                   EXPECT_EQ(b->text(), "30.5");
                   EXPECT_FALSE(b->isEnabled());
                   EXPECT_FALSE(b->toolTip().isEmpty());
                   Click(dialog, "ok");
               });
    EXPECT_EQ(job.b, 30.5);
    EXPECT_EQ(job.position, kPositionCorner);
}

TEST(GeometryDialogsTest, CancelEscapeAndTheCloseBoxChangeNothing) {
    struct Way {
        const char* name;
        std::function<void(QWidget*)> close;
    };
    const std::vector<Way> ways = {
        {"Cancel", [](QWidget* d) { Click(d, "cancel"); }},
        {"Escape", [](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); }},
        {"close box", [](QWidget* d) { d->close(); }},
    };
    for (const GeometryCase& c : kCases) {
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(c.name) + ", " + way.name);
            JobRecord job = StartJob();
            bool accepted = true;
            DriveModal([&] { accepted = c.run(nullptr, job); },
                       [&](QWidget* dialog) {
                           for (const Field& f : c.fields) Retype(dialog, f.edit, f.typed);
                           if (c.capitalBox) ClickCapital(dialog);
                           way.close(dialog);
                           EXPECT_FALSE(dialog->isVisible());
                       });
            EXPECT_FALSE(accepted);
            ExpectSameInputs(job, StartJob());
        }
    }
}

// Edge and corner: the box's state on OK is stored, and without a capital x1 becomes x0.
TEST(GeometryDialogsTest, CapitalBoxDecidesHasCapitalAndX1) {
    struct Row {
        std::uint8_t hasCapital;
        bool click;
        std::uint8_t wantCapital;
        double wantX1;
    };
    const Row rows[] = {
        {0, false, 0, 25}, {0, true, 1, 33.25}, {1, true, 0, 25}, {1, false, 1, 33.25}};
    for (const Runner run : {RunEdgeGeometryDialog, RunCornerGeometryDialog}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(::testing::Message()
                         << (run == RunEdgeGeometryDialog ? "edge" : "corner") << ", hasCapital "
                         << int(row.hasCapital) << (row.click ? ", box clicked" : ""));
            JobRecord job = StartJob();
            job.hasCapital = row.hasCapital;
            bool accepted = false;
            DriveModal([&] { accepted = run(nullptr, job); },
                       [&](QWidget* dialog) {
                           // The record's own x1 is shown, also when it differs from x0.
                           EXPECT_EQ(Text(dialog, "editX1"), "33.25");
                           EXPECT_EQ(Checked(dialog, "checkCapital"), row.hasCapital != 0);
                           EXPECT_EQ(Find<QLineEdit>(dialog, "editX1")->isReadOnly(),
                                     row.hasCapital == 0);
                           if (row.click) ClickCapital(dialog);
                           Click(dialog, "ok");
                       });
            EXPECT_TRUE(accepted);
            EXPECT_EQ(job.hasCapital, row.wantCapital);
            EXPECT_EQ(job.x1, row.wantX1);
            EXPECT_EQ(job.x0, 25);
        }
    }
}

// Without a capital x1 follows every keystroke in x0 and cannot be edited; with one it is
// the user's own. A bad x1 left behind when the box is cleared is not looked at on OK: the
// user cannot correct it, and OK takes x1 from x0.
template <class Dialog>
void CheckX1FollowsX0WhileNoCapital() {
    JobRecord start;
    start.x0 = 5;
    start.x1 = 7;
    Dialog dialog(start, nullptr);
    dialog.show();
    QLineEdit* x0 = Find<QLineEdit>(&dialog, "editX0");
    QLineEdit* x1 = Find<QLineEdit>(&dialog, "editX1");
    EXPECT_EQ(x1->text(), "7");
    EXPECT_TRUE(x1->isReadOnly());

    struct Key {
        Qt::Key key;
        const char* x0;
    };
    for (const Key& k : {Key{Qt::Key_1, "51"}, Key{Qt::Key_Backspace, "5"},
                         Key{Qt::Key_Period, "5."}, Key{Qt::Key_2, "5.2"}}) {
        QTest::keyClick(x0, k.key);
        EXPECT_EQ(x0->text(), k.x0);
        EXPECT_EQ(x1->text(), k.x0);
    }
    QTest::keyClicks(x1, "9");
    EXPECT_EQ(x1->text(), "5.2");

    ClickCapital(&dialog);
    EXPECT_TRUE(Checked(&dialog, "checkCapital"));
    EXPECT_FALSE(x1->isReadOnly());
    QTest::keyClicks(x0, "5");
    EXPECT_EQ(x1->text(), "5.2");
    Retype(&dialog, "editX1", "abc");
    EXPECT_EQ(x1->text(), "abc");

    ClickCapital(&dialog);
    EXPECT_TRUE(x1->isReadOnly());
    EXPECT_EQ(x1->text(), "abc");
    QTest::keyClick(x0, Qt::Key_Backspace);
    EXPECT_EQ(x1->text(), "5.2");
    Click(&dialog, "ok");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.job.x0, 5.2);
    EXPECT_EQ(dialog.Stored().x1, 5.2);
    EXPECT_FALSE(dialog.capital);
}

// A text typed into x1 while the box was ticked stays there when the box is cleared; OK then
// passes and x1 is x0. While the box is ticked (again) x1 is checked as every field is.
TEST(GeometryDialogsTest, ReadOnlyX1IsNotCheckedAndIsTakenFromX0) {
    struct Row {
        const char* name;
        std::uint8_t hasCapital;
        int clicksAfterTyping;  // on the box, once x1 holds the junk
        bool accepted;
    };
    const Row rows[] = {
        {"ticked, typed, cleared", 1, 1, true},
        {"ticked, typed", 1, 0, false},
        {"cleared, ticked, typed, cleared, ticked", 0, 2, false},
    };
    for (const Runner run : {RunEdgeGeometryDialog, RunCornerGeometryDialog}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(::testing::Message()
                         << (run == RunEdgeGeometryDialog ? "edge" : "corner") << ", " << row.name);
            JobRecord job = StartJob();
            job.hasCapital = row.hasCapital;
            const JobRecord before = job;
            MessageCapture capture;
            bool accepted = !row.accepted;
            DriveModal([&] { accepted = run(nullptr, job); },
                       [&](QWidget* dialog) {
                           if (!row.hasCapital) ClickCapital(dialog);
                           Type(dialog, "editX1", "12,5 см");
                           for (int i = 0; i < row.clicksAfterTyping; ++i) ClickCapital(dialog);
                           Click(dialog, "ok");
                           if (row.accepted) return;
                           EXPECT_TRUE(dialog->isVisible());
                           EXPECT_EQ(dialog->focusWidget(), Find<QLineEdit>(dialog, "editX1"));
                           Click(dialog, "cancel");
                       });
            EXPECT_EQ(accepted, row.accepted);
            EXPECT_EQ(capture.messages.size(), row.accepted ? 0u : 1u);
            if (row.accepted) {
                EXPECT_EQ(job.hasCapital, 0);
                EXPECT_EQ(job.x1, job.x0);
                EXPECT_EQ(job.x0, 25);
            } else {
                ExpectSameInputs(job, before);
            }
        }
    }
}

TEST(GeometryDialogsTest, EdgeX1FollowsX0WhileNoCapital) {
    CheckX1FollowsX0WhileNoCapital<CGeometryDlg2>();
}

TEST(GeometryDialogsTest, CornerX1FollowsX0WhileNoCapital) {
    CheckX1FollowsX0WhileNoCapital<CGeometryDlg3>();
}

TEST(GeometryDialogsTest, CornerFlagFollowsEachClickOfTheBox) {
    JobRecord withCapital;
    withCapital.hasCapital = 1;
    CGeometryDlg3 dialog(withCapital, nullptr);
    EXPECT_FALSE(dialog.x1ReadOnly);
    dialog.show();
    QLineEdit* x1 = Find<QLineEdit>(&dialog, "editX1");
    EXPECT_FALSE(x1->isReadOnly());
    for (const bool readOnly : {true, false, true}) {
        ClickCapital(&dialog);
        EXPECT_EQ(dialog.x1ReadOnly, readOnly);
        EXPECT_EQ(x1->isReadOnly(), readOnly);
    }
}

// The number rule on OK: a refused h0 keeps the dialog open with h0 focused and selected, and
// the fields that passed before it do not reach the record.
TEST(GeometryDialogsTest, RefusedNumberKeepsTheDialogOpenAndTheRecordUntouched) {
    struct Row {
        const char* text;
        bool accepted;
        double value;
    };
    const Row rows[] = {{"", false, 0},      {"-0", false, 0},        {".0", false, 0},
                        {"1,5.0", false, 0}, {"12 cm", false, 0},     {"0", true, 0},
                        {"0.0", true, 0},    {" 12.5\t", true, 12.5}, {"-3", true, -3},
                        {"1,5", true, 1.5}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("h0 \"") + row.text + "\"");
        JobRecord job = StartJob();
        MessageCapture capture;
        bool accepted = !row.accepted;
        DriveModal([&] { accepted = RunMiddleGeometryDialog(nullptr, job); },
                   [&](QWidget* dialog) {
                       Retype(dialog, "editA", "41");
                       QLineEdit* h0 = Find<QLineEdit>(dialog, "editH0");
                       h0->setText(QString::fromUtf8(row.text));
                       Click(dialog, "ok");
                       if (row.accepted) return;
                       EXPECT_TRUE(dialog->isVisible());
                       EXPECT_EQ(dialog->focusWidget(), h0);
                       EXPECT_EQ(h0->selectedText(), QString::fromUtf8(row.text));
                       Click(dialog, "cancel");
                   });
        EXPECT_EQ(accepted, row.accepted);
        EXPECT_EQ(capture.messages.size(), row.accepted ? 0u : 1u);
        if (row.accepted) {
            EXPECT_EQ(job.a, 41);
            EXPECT_EQ(job.h0, row.value);
        } else {
            ExpectSameInputs(job, StartJob());
        }
    }
}

// h0 comes first in the tab order but is checked after a and b: b is reported before it.
TEST(GeometryDialogsTest, FieldsAreCheckedInTheirOwnOrder) {
    CGeometryDlg1 dialog(JobRecord{}, nullptr);
    dialog.show();
    QLineEdit* h0 = Find<QLineEdit>(&dialog, "editH0");
    QLineEdit* b = Find<QLineEdit>(&dialog, "editB");
    h0->setText("x");
    b->setText("y");
    MessageCapture capture;
    Click(&dialog, "ok");
    EXPECT_EQ(dialog.focusWidget(), b);
    b->setText("3");
    Click(&dialog, "ok");
    EXPECT_EQ(dialog.focusWidget(), h0);
    EXPECT_EQ(capture.messages.size(), 2u);
    EXPECT_TRUE(dialog.isVisible());
    h0->setText("4");
    Click(&dialog, "ok");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.job.b, 3);
    EXPECT_EQ(dialog.job.h0, 4);
}

struct TemplateCase {
    const char* title;
    std::unique_ptr<QDialog> (*make)();
    int width, height;
    std::vector<const char*> tabOrder;
    int picture, pictureWidth, pictureHeight;
};

template <class Dialog>
std::unique_ptr<QDialog> Make() {
    return std::make_unique<Dialog>(JobRecord{}, nullptr);
}

const TemplateCase kTemplates[] = {
    {"Колонна внутри плана плиты",
     Make<CGeometryDlg1>,
     226,
     204,
     {"ok", "cancel", "editH0", "editA", "editB"},
     kMiddlePicture,
     317,
     251},
    {"Колонна на ребре плиты",
     Make<CGeometryDlg2>,
     224,
     254,
     {"ok", "cancel", "editH0", "editA", "editB", "editX0", "editX1", "checkCapital"},
     kEdgePicture,
     281,
     286},
    {"Колонна на углу плиты",
     Make<CGeometryDlg3>,
     220,
     238,
     {"ok", "cancel", "editH0", "editA", "editX0", "checkCapital", "editX1"},
     kCornerPicture,
     268,
     272},
    {"Колонна на углу плиты (асимметричный случай)",
     Make<CGeometryDlg4>,
     219,
     249,
     {"ok", "cancel", "editH0", "editA", "editB", "editX0", "editY0"},
     kAsymCornerPicture,
     280,
     272},
};

TEST(GeometryDialogsTest, TemplatesTitleSizeTabOrderPictureAndZeros) {
    const DialogUnits units(DialogFont());
    for (const TemplateCase& t : kTemplates) {
        SCOPED_TRACE(t.title);
        const std::unique_ptr<QDialog> dialog = t.make();
        dialog->show();
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(t.title));
        EXPECT_EQ(dialog->size(), QSize(units.X(t.width), units.Y(t.height)));

        std::vector<QString> order;
        for (QWidget* w = dialog->nextInFocusChain(); w != dialog.get(); w = w->nextInFocusChain())
            if (w->focusPolicy() & Qt::TabFocus) order.push_back(w->objectName());
        ASSERT_EQ(order.size(), t.tabOrder.size());
        for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], t.tabOrder[i]);
        EXPECT_TRUE(Find<QPushButton>(dialog.get(), "ok")->isDefault());

        const auto* picture = Find<QLabel>(dialog.get(), "picture");
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->size(), QSize(t.pictureWidth, t.pictureHeight));
        // Drawn at the screen's density (also run under a scale factor of 2), shown at its size.
        const qreal ratio = dialog->devicePixelRatioF();
        EXPECT_EQ(picture->pixmap().devicePixelRatio(), ratio);
        EXPECT_EQ(picture->pixmap().deviceIndependentSize().toSize(), picture->size());
        EXPECT_EQ(picture->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                  GeometryPicture(t.picture, ratio).convertToFormat(QImage::Format_RGB32));

        // A freshly built dialog holds zeros, and the box starts clear.
        for (const QLineEdit* edit : dialog->findChildren<QLineEdit*>())
            EXPECT_EQ(edit->text(), "0");
        if (auto* box = dialog->findChild<QCheckBox*>(QStringLiteral("checkCapital"))) {
            EXPECT_FALSE(box->isChecked());
        }
    }
    const QImage sixteen = GeometryPicture(kAsymCornerPicture);
    EXPECT_EQ(sixteen.format(), QImage::Format_Indexed8);
    EXPECT_LE(sixteen.colorCount(), 16);
}

}  // namespace
}  // namespace zarkelon
