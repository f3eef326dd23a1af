// The title block of a list's printed report: what the engineer fills in once for a floor and
// the job file keeps with its list.
#pragma once

#include <string>

namespace zarkelon {

// UTF-8 texts, any of them empty. An empty date prints as the day the report is made.
struct ReportTitle {
    std::string object;    // "Объект"
    std::string section;   // "Раздел / этаж"
    std::string engineer;  // "Исполнитель"
    std::string checker;   // "Проверил"
    std::string date;      // "Дата"

    bool Empty() const {
        return object.empty() && section.empty() && engineer.empty() && checker.empty() &&
               date.empty();
    }
    friend bool operator==(const ReportTitle&, const ReportTitle&) = default;
};

}  // namespace zarkelon
