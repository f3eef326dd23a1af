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
// (меню «Материалы»); вывод о прочности не делается."; else the faults GeometryFaults finds
// (GeometryFaultsText) and the same ending; empty when there are neither.
std::string InvalidInputsLine(const JobInputs& job);

// A fault with the values it is judged by, in cm: "x0 = 0 см меньше b/2 = 20 см: грань колонны
// за краем плиты".
std::string GeometryFaultText(const JobInputs& job, GeometryFault fault);

// The first fault GeometryFaults finds, with the others of the same meaning, and the menu they
// are mended in: "x0 = 0 см меньше b/2 = 20 см: грань колонны за краем плиты (меню
// «Геометрия»)"; empty when there is none. A slab without depth is told no more, nor the line
// of F where a face stands beyond the edge.
std::string GeometryFaultsText(const JobInputs& job);

// Why the job's inputs give no verdict by any method, as InvalidInputsLine says it but
// without its ending; empty when they do not keep one from it.
std::string NoVerdictReason(const JobInputs& job);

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
