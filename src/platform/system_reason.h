// The cause of a failed system call, told in the program's Russian.
#pragma once

#include <string>

namespace zarkelon {

// A short Russian phrase for an errno value, fit to follow a colon in a message: "на диске
// нет места", "доступ запрещен", "файловая система доступна только для чтения"... Values
// without a phrase of their own get the system's text with the number.
std::string SystemReason(int error);

}  // namespace zarkelon
