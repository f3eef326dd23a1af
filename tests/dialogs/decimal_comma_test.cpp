// Every number field of every input dialog reads a decimal comma as the point, refuses an
// ambiguous separator with the one number message, and reads the same under C and Russian.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QLocale>
#include <clocale>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dialog_test_support.h"
#include "dialogs/geometry_dialogs.h"
#include "dialogs/loads_dialog.h"
#include "dialogs/materials_dialog.h"
#include "modal_driver.h"
#include "report/page_text.h"
#include "widgets/message_box.h"

namespace zarkelon {
namespace {

using testing::DriveModal;

// A number field of a dialog and the dialog's own value behind it.
struct NumberField {
    const char* edit;
    std::function<double(const QDialog&)> value;
};

// A dialog as the command builds it, with its number fields in the order OK checks them.
struct DialogCase {
    const char* name;
    std::function<std::unique_ptr<QDialog>()> make;
    std::vector<NumberField> fields;
};

template <double JobInputs::*member>
double JobField(const QDialog& d) {
    return static_cast<const GeometryDialog&>(d).job.*member;
}
template <double CLoadsDlg::*member>
double LoadsField(const QDialog& d) {
    return static_cast<const CLoadsDlg&>(d).*member;
}
template <double CMaterialsDlg::*member>
double MaterialsField(const QDialog& d) {
    return static_cast<const CMaterialsDlg&>(d).*member;
}

// With a capital, so that x1 is the user's own field and is read.
template <class Dialog>
std::unique_ptr<QDialog> MakeGeometry() {
    JobRecord job;
    job.hasCapital = 1;
    return std::make_unique<Dialog>(job, nullptr);
}

const NumberField kA{"editA", JobField<&JobRecord::a>};
const NumberField kB{"editB", JobField<&JobRecord::b>};
const NumberField kH0{"editH0", JobField<&JobRecord::h0>};
const NumberField kX0{"editX0", JobField<&JobRecord::x0>};
const NumberField kX1{"editX1", JobField<&JobRecord::x1>};
const NumberField kY0{"editY0", JobField<&JobRecord::y0>};

const std::vector<DialogCase>& Dialogs() {
    static const std::vector<DialogCase> dialogs = {
        {"middle", MakeGeometry<CGeometryDlg1>, {kA, kB, kH0}},
        {"edge", MakeGeometry<CGeometryDlg2>, {kA, kB, kH0, kX0, kX1}},
        {"corner", MakeGeometry<CGeometryDlg3>, {kA, kH0, kX0, kX1}},
        {"asymmetric corner", MakeGeometry<CGeometryDlg4>, {kA, kB, kH0, kX0, kY0}},
        {"loads",
         [] { return std::make_unique<CLoadsDlg>(); },
         {{"editF", LoadsField<&CLoadsDlg::F>},
          {"editMy", LoadsField<&CLoadsDlg::My>},
          {"editMz", LoadsField<&CLoadsDlg::Mz>}}},
        {"materials",
         [] { return std::make_unique<CMaterialsDlg>(); },
         {{"editRbt", MaterialsField<&CMaterialsDlg::Rbt>},
          {"editRsw", MaterialsField<&CMaterialsDlg::Rsw>}}},
    };
    return dialogs;
}

constexpr const char* kAskForANumber = "Введите число, например 10.7";
const std::string kDigits300(300, '4');

struct TypedCase {
    std::string typed;
    std::optional<double> value;  // none: refused
    const char* message = kAskForANumber;  // the refusal's, or a taken text's notice
};

const TypedCase kTyped[] = {
    {"10,7", 10.7},
    {"10.7", 10.7},
    {" 10,7\t", 10.7},
    {"0,5", 0.5},
    {"-2,25", -2.25},
    {"+3,5", 3.5},
    {",5", 0.5},
    {"5,", 5.0},
    {"0,0", 0.0},
    {"12", 12.0},
    {"1e3", 1000.0},
    {"1,5e2", 150.0},
    {"10,7.", std::nullopt},
    {"1.000,5", std::nullopt},
    {"1,000.5", std::nullopt},
    {"1,2,3", std::nullopt},
    {"1,,5", std::nullopt},
    {",", std::nullopt},
    {",0", std::nullopt},
    {"10 ,7", std::nullopt},
    {"10, 7", std::nullopt},
    {"10,7 см", std::nullopt},
    {"", std::nullopt},
    {"abc", std::nullopt},
    // Past a double's range, too long, and a word processor's minus, in their own words.
    {"1e400", std::nullopt, "Число вне допустимого диапазона. Введите число, например 10.7"},
    {"-1e-400", std::nullopt, "Число вне допустимого диапазона. Введите число, например 10.7"},
    {kDigits300, std::nullopt, "Слишком длинное число. Введите число, например 10.7"},
    {"\u221212,5", -12.5, "Знак минус «−» принят как «-»."},
};

// The texts typed into every field at once: a number is read into each; a refused text is
// refused in each field in turn, in check order, each time with the same message.
void CheckTyped(const DialogCase& d, const TypedCase& c) {
    const std::unique_ptr<QDialog> dialog = d.make();
    dialog->show();
    std::vector<double> before;
    for (const NumberField& f : d.fields) before.push_back(f.value(*dialog));
    for (const NumberField& f : d.fields) Type(dialog.get(), f.edit, c.typed.c_str());
    MessageCapture capture;
    if (!c.value) {
        for (std::size_t i = 0; i < d.fields.size(); ++i) {
            const NumberField& f = d.fields[i];
            SCOPED_TRACE(f.edit);
            Click(dialog.get(), "ok");
            ASSERT_TRUE(dialog->isVisible());
            ASSERT_EQ(capture.messages.size(), 1u);
            EXPECT_EQ(capture.messages[0].caption, "Zarkelon");
            EXPECT_EQ(capture.messages[0].text, QString::fromUtf8(c.message));
            EXPECT_EQ(capture.messages[0].icon, MessageIcon::Warning);
            QLineEdit* edit = Find<QLineEdit>(dialog.get(), f.edit);
            EXPECT_EQ(dialog->focusWidget(), edit);
            EXPECT_EQ(edit->selectedText(), edit->text());
            EXPECT_EQ(f.value(*dialog), before[i]);  // nothing is read while one is refused
            capture.messages.clear();
            Type(dialog.get(), f.edit, "1");
        }
    }
    Click(dialog.get(), "ok");
    if (c.value && c.message != kAskForANumber) {
        // Told once, however many fields held it.
        ASSERT_EQ(capture.messages.size(), 1u);
        EXPECT_EQ(capture.messages[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(capture.messages[0].icon, MessageIcon::Information);
    } else {
        EXPECT_TRUE(capture.messages.empty());
    }
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    for (const NumberField& f : d.fields)
        EXPECT_EQ(f.value(*dialog), c.value.value_or(1)) << f.edit;
}

// Switches the C library and Qt to a locale for the scope; false when it is not installed.
class LocaleScope {
public:
    explicit LocaleScope(const char* name)
        : previousC_(std::setlocale(LC_ALL, nullptr)), previousQt_(QLocale()) {
        ok_ = std::setlocale(LC_ALL, name) != nullptr;
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
    }
    ~LocaleScope() {
        std::setlocale(LC_ALL, previousC_.c_str());
        QLocale::setDefault(previousQt_);
    }
    bool Ok() const { return ok_; }

private:
    std::string previousC_;
    QLocale previousQt_;
    bool ok_ = false;
};

TEST(DecimalCommaTest, EveryNumberFieldReadsTheSameTextsUnderCAndRussian) {
    bool russian = false;
    for (const char* locale : {"C", "ru_RU.UTF-8"}) {
        LocaleScope scope(locale);
        if (!scope.Ok()) continue;
        russian = russian || std::string(locale) != "C";
        for (const DialogCase& d : Dialogs()) {
            for (const TypedCase& c : kTyped) {
                SCOPED_TRACE(std::string(locale) + ", " + d.name + ", \"" + c.typed.substr(0, 20) +
                             "\"");
                CheckTyped(d, c);
            }
        }
    }
    if (!russian) GTEST_SKIP() << "ru_RU.UTF-8 is not installed; only C was tried";
}

// Through the commands: the record gets the number and the page writes it with the point.
TEST(DecimalCommaTest, CommandsStoreTheNumberAndThePageWritesAPoint) {
    JobRecord job;
    ASSERT_TRUE(DriveModal([&] { EXPECT_TRUE(RunMaterialsDialog(nullptr, job)); },
                           [](QWidget* dialog) {
                               Type(dialog, "editRbt", "10,7");
                               Type(dialog, "editRsw", "2900");
                               Click(dialog, "ok");
                           }));
    EXPECT_EQ(job.Rbt, 10.7);
    ASSERT_TRUE(DriveModal([&] { EXPECT_TRUE(RunMiddleGeometryDialog(nullptr, job)); },
                           [](QWidget* dialog) {
                               Type(dialog, "editA", "0,5");
                               Type(dialog, "editB", "40");
                               Type(dialog, "editH0", "19,5");
                               Click(dialog, "ok");
                           }));
    EXPECT_EQ(job.a, 0.5);
    EXPECT_EQ(job.h0, 19.5);
    ASSERT_TRUE(DriveModal([&] { EXPECT_TRUE(RunLoadsDialog(nullptr, job)); },
                           [](QWidget* dialog) {
                               Type(dialog, "editF", "10,7");
                               Type(dialog, "editMz", "0,5");
                               Type(dialog, "editMy", "0");
                               Click(dialog, "ok");
                           }));
    EXPECT_DOUBLE_EQ(job.F, 10700);
    EXPECT_DOUBLE_EQ(job.Mz, 50000);

    const struct {
        std::string line;
        const char* point;
        const char* comma;
    } lines[] = {{MaterialsLine(job), "10.7", "10,7"},
                 {GeometryLine(job), "0.5", "0,5"},
                 {GeometryLine(job), "19.5", "19,5"},
                 {LoadsLine(job), "10.7", "10,7"}};
    for (const auto& l : lines) {
        SCOPED_TRACE(l.line);
        EXPECT_NE(l.line.find(l.point), std::string::npos);
        EXPECT_EQ(l.line.find(l.comma), std::string::npos);
    }

    // Opened again, the fields show the stored numbers with the point.
    DriveModal([&] { RunMaterialsDialog(nullptr, job); },
               [](QWidget* dialog) {
                   EXPECT_EQ(Text(dialog, "editRbt"), "10.7");
                   Click(dialog, "cancel");
               });
    DriveModal([&] { RunMiddleGeometryDialog(nullptr, job); },
               [](QWidget* dialog) {
                   EXPECT_EQ(Text(dialog, "editA"), "0.5");
                   EXPECT_EQ(Text(dialog, "editH0"), "19.5");
                   Click(dialog, "cancel");
               });
}

}  // namespace
}  // namespace zarkelon
