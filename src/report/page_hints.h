// The screen page's hints: what is missing, where the list's jobs are, what to press next.
#pragma once

#include <cstddef>
#include <string>

#include "core/job_record.h"

namespace zarkelon {

// "Не заданы: " and each missing input with the menu it is entered in, as MissingInputs gives
// them (the two resistances share their menu's item); empty when the inputs are complete.
std::string MissingInputsLine(const JobRecord& job);

// The inputs that InvalidInputs finds, each with its value as the page writes it and the menu
// it is entered in, and that the slab is not judged: "Недопустимое значение: Rsw = -2900 кг/см2
// (меню «Материалы»); вывод о прочности не делается."; empty when there are none.
std::string InvalidInputsLine(const JobRecord& job);

// How to reach the jobs of a list of `entries` entries, with the noun in its Russian number form.
std::string ListHintLine(std::size_t entries);

// The results were cleared by a change of the inputs, which are complete.
inline constexpr const char* kInputsChangedText = "Исходные данные изменены — нажмите «Расчет».";

// The position came from the pyramid chosen in "Интерфейс" and the section is still to be
// checked.
inline constexpr const char* kPositionFromPyramidText =
    "Положение колонны изменено выбором пирамиды: проверьте размеры в меню «Геометрия»";

// The loaded entry's place in the list: "№k из N".
std::string EntryNumberLine(std::size_t entry, std::size_t entries);

}  // namespace zarkelon
