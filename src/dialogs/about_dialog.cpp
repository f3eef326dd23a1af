// The About box laid out from its template in dialog units.
#include "dialogs/about_dialog.h"

#include <string>

#include "core/program_identity.h"
#include "gfx/icon_drawing.h"

namespace zarkelon {
namespace {

using K = ControlKind;

// "Версия 1.0.0": the full version, the one --version prints, under OK.
const char* ReleaseText() {
    static const std::string text = std::string("Версия ") + kProgramVersion;
    return text.c_str();
}

// The first block names the program in English and in Russian with its version; the credits
// name no persons. The program icon is shown at its own size, 32 × 32, unscaled.
DialogTemplate AboutTemplate() {
    return {.title = "О программе \"Zarkelon\"",
            .width = 194,
            .height = 90,
            .rows = {{K::Picture, "programIcon", "", {11, 10, 32, 32}},
                     {K::WrappedLabel,
                      "textVersion",
                      "\"Zarkelon\" Version 1.0,\nПродавливание, версия 1.0\nРазработчики Zarkelon",
                      {40, 10, 110, 26}},
                     {K::WrappedLabel,
                      "textAuthors",
                      "Метод расчета и программа:\nразработчики программы Zarkelon",
                      {40, 42, 146, 18}},
                     {K::WrappedLabel,
                      "textFeedback",
                      "Замечания и предложения направляйте\nразработчикам программы",
                      {40, 64, 146, 18}},
                     {K::DefaultButton, "ok", "OK", {155, 7, 32, 14}, DialogEnd::Accept},
                     {K::RightLabel, "textRelease", ReleaseText(), {140, 26, 47, 8}}},
            .picture = [] { return DrawProgramIcon(32); }};
}

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : TemplateDialog(parent) {
    Build(AboutTemplate());
    Widget("ok").setFocus();
}

void ShowAboutDialog(QWidget* parent) {
    CAboutDlg dialog(parent);
    dialog.exec();
}

}  // namespace zarkelon
