// The title block of a list's printed report: what the engineer fills in once for a floor and
// the job file keeps with its list, and the two settings of the project that go with it: the
// method whose verdicts the project adopts and the code's γb1.
#pragma once

#include <string>

#include "core/methods/method.h"
#include "core/methods/sp63_method.h"

namespace zarkelon {

// The two factors γb1 the code gives: 0.9 for long-term loads, 1.0 for short-term ones.
inline constexpr double kLongTermGammaB1 = 0.9;
inline constexpr double kShortTermGammaB1 = 1.0;
static_assert(kDefaultGammaB1 == kLongTermGammaB1);

// One of the code's two factors: nothing else is a γb1 the program takes.
constexpr bool IsCodeGammaB1(double gammaB1) {
    return gammaB1 == kLongTermGammaB1 || gammaB1 == kShortTermGammaB1;
}

// A list that names no method adopts the current code's.
inline constexpr CheckMethod kDefaultAdoptedMethod = CheckMethod::Sp63;

// UTF-8 texts, any of them empty. An empty date prints as the day the report is made.
struct ReportTitle {
    std::string object;    // "Объект"
    std::string section;   // "Раздел / этаж"
    std::string engineer;  // "Исполнитель"
    std::string checker;   // "Проверил"
    std::string date;      // "Дата"
    // "Метод расчета, принятый в проекте": whose verdicts colour the summary, choose the
    // columns' governing cases first and lead the report; the other method's are for reference.
    CheckMethod adoptedMethod = kDefaultAdoptedMethod;
    // The code's check of every entry of the list goes by this factor (IsCodeGammaB1).
    double gammaB1 = kDefaultGammaB1;

    // Both settings are the ones a list without them has.
    bool DefaultSettings() const {
        return adoptedMethod == kDefaultAdoptedMethod && gammaB1 == kDefaultGammaB1;
    }
    bool EmptyTexts() const {
        return object.empty() && section.empty() && engineer.empty() && checker.empty() &&
               date.empty();
    }
    // Nothing for the job file to keep: no text and both settings at their defaults.
    bool Empty() const { return EmptyTexts() && DefaultSettings(); }
    friend bool operator==(const ReportTitle&, const ReportTitle&) = default;
};

// The method as the report and the summary name it: "метод программы", "СП 63.13330.2018".
constexpr const char* AdoptedMethodName(CheckMethod method) {
    return method == CheckMethod::Design ? "метод программы" : "СП 63.13330.2018";
}

}  // namespace zarkelon
