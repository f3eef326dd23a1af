// The screen page's hints: what is missing, where the list's jobs are, what to press next.
#include "report/page_hints.h"

#include <vector>

#include "core/units.h"
#include "report/line_buffer.h"
#include "report/number_format.h"

namespace zarkelon {
namespace {

// "задание", "задания" or "заданий", as Russian counts: 1, 21 …; 2 to 4, 22 …; the rest.
const char* JobsNoun(std::size_t count) {
    const std::size_t lastTwo = count % 100;
    const std::size_t last = count % 10;
    if (lastTwo >= 11 && lastTwo <= 14) return "заданий";
    if (last == 1) return "задание";
    if (last >= 2 && last <= 4) return "задания";
    return "заданий";
}

// The resistances are entered in one dialog, so they are named together.
const char* MaterialsItem(bool rbt, bool rsw) {
    if (rbt && rsw) return "сопротивления Rbt и Rsw (меню «Материалы»)";
    return rbt ? "сопротивление Rbt (меню «Материалы»)" : "сопротивление Rsw (меню «Материалы»)";
}

// Each input's name, its value in the record, what it is a value of, and the menu it is entered
// in.
struct ShownInput {
    const char* name;
    double value;
    Quantity quantity;
    const char* menu;
};

ShownInput Shown(const JobRecord& job, InvalidInput input) {
    constexpr const char* kGeometry = "меню «Геометрия»";
    constexpr const char* kLoads = "меню «Нагрузки»";
    constexpr const char* kMaterials = "меню «Материалы»";
    using Q = Quantity;
    switch (input) {
        case InvalidInput::a:
            return {"a", job.a, Q::Length, kGeometry};
        case InvalidInput::b:
            return {"b", job.b, Q::Length, kGeometry};
        case InvalidInput::h0:
            return {"h0", job.h0, Q::Length, kGeometry};
        case InvalidInput::x0:
            return {"x0", job.x0, Q::Length, kGeometry};
        case InvalidInput::x1:
            return {"x1", job.x1, Q::Length, kGeometry};
        case InvalidInput::y0:
            return {"y0", job.y0, Q::Length, kGeometry};
        case InvalidInput::F:
            return {"F", job.F, Q::Force, kLoads};
        case InvalidInput::Mz:
            return {"Mz", job.Mz, Q::Moment, kLoads};
        case InvalidInput::My:
            return {"My", job.My, Q::Moment, kLoads};
        case InvalidInput::Rbt:
            return {"Rbt", job.Rbt, Q::Stress, kMaterials};
        case InvalidInput::Rsw:
            return {"Rsw", job.Rsw, Q::Stress, kMaterials};
    }
    return {"", 0, Q::Length, ""};
}

}  // namespace

std::string InvalidInputsLine(const JobRecord& job) {
    const std::vector<InvalidInput> invalid = InvalidInputs(job);
    if (invalid.empty()) return {};
    LineBuffer line;
    line << (invalid.size() == 1 ? "Недопустимое значение: " : "Недопустимые значения: ");
    for (std::size_t i = 0; i < invalid.size(); ++i) {
        const ShownInput shown = Shown(job, invalid[i]);
        line << (i == 0 ? "" : ", ") << shown.name << " = "
             << GeneralWithUnit(shown.quantity, shown.value) << " (" << shown.menu << ")";
    }
    line << "; вывод о прочности не делается.";
    return line.Take();
}

std::string MissingInputsLine(const JobRecord& job) {
    const std::vector<MissingInput> missing = MissingInputs(job);
    if (missing.empty()) return {};
    std::vector<const char*> items;
    bool rbt = false;
    bool rsw = false;
    for (MissingInput input : missing) {
        switch (input) {
            case MissingInput::Geometry:
                items.push_back("геометрия (меню «Геометрия»)");
                break;
            case MissingInput::Loads:
                items.push_back("нагрузка F (меню «Нагрузки»)");
                break;
            case MissingInput::Rbt:
                rbt = true;
                break;
            case MissingInput::Rsw:
                rsw = true;
                break;
        }
    }
    if (rbt || rsw) items.push_back(MaterialsItem(rbt, rsw));
    LineBuffer line;
    line << "Не заданы: ";
    for (std::size_t i = 0; i < items.size(); ++i) line << (i == 0 ? "" : ", ") << items[i];
    line << ".";
    return line.Take();
}

std::string ListHintLine(std::size_t entries) {
    return "В списке " + std::to_string(entries) + " " + JobsNoun(entries) +
           ": «Список» → «Вперед».";
}

std::string EntryNumberLine(std::size_t entry, std::size_t entries) {
    return "№" + std::to_string(entry) + " из " + std::to_string(entries);
}

}  // namespace zarkelon
