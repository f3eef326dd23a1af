// The program's command line: the window with an optional job file, or a headless command.
#include "cli/command_line.h"

namespace zarkelon {

std::string UsageText() {
    return "Использование:\n"
           "  zarkelon [ФАЙЛ]\n"
           "      открыть окно программы; ФАЙЛ - файл заданий (.zrk), читаемый при запуске\n"
           "  zarkelon --report [--detailed] ФАЙЛ\n"
           "      вывести результаты расчета каждого задания файла, как на странице результатов\n"
           "      --detailed  добавить вывод промежуточных результатов\n"
           "  zarkelon --report --csv ФАЙЛ\n"
           "      вывести задания и результаты таблицей CSV: строка заголовка и строка на\n"
           "      задание; нагрузки в т и т*м, интенсивности в см2/м2, числа с точкой\n"
           "  zarkelon --help\n"
           "      показать эту справку\n";
}

std::optional<Command> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    Command command;
    bool report = false;
    std::vector<std::string> files;
    for (const auto& arg : args) {
        if (arg == "--help" || arg == "-h") {
            command.mode = CommandMode::Help;
            return command;
        } else if (arg == "--report") {
            report = true;
        } else if (arg == "--detailed") {
            command.detailed = true;
        } else if (arg == "--csv") {
            command.csv = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            error = "неизвестный параметр " + arg;
            return std::nullopt;
        } else {
            files.push_back(arg);
        }
    }
    if (files.size() > 1) {
        error = "указано больше одного файла";
        return std::nullopt;
    }
    if (!files.empty()) command.file = files.front();
    if ((command.detailed || command.csv) && !report) {
        error = "--detailed и --csv действуют только вместе с --report";
        return std::nullopt;
    }
    if (command.detailed && command.csv) {
        error = "--detailed не сочетается с --csv";
        return std::nullopt;
    }
    if (report) {
        if (command.file.empty()) {
            error = "--report требует файл заданий";
            return std::nullopt;
        }
        command.mode = CommandMode::Report;
    }
    return command;
}

}  // namespace zarkelon
