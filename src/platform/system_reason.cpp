// The cause of a failed system call, told in the program's Russian.
#include "platform/system_reason.h"

#include <cerrno>
#include <cstring>

namespace zarkelon {

std::string SystemReason(int error) {
    switch (error) {
        case ENOSPC:
            return "на диске нет места";
        case EDQUOT:
            return "превышена дисковая квота";
        case EFBIG:
            return "превышен допустимый размер файла";
        case EACCES:
        case EPERM:
            return "доступ запрещен";
        case EROFS:
            return "файловая система доступна только для чтения";
        case ENAMETOOLONG:
            return "слишком длинное имя файла";
        case ENOENT:
            return "файл или папка не существует";
        case ENOTDIR:
            return "часть пути не является папкой";
        case EISDIR:
            return "это папка";
        case ELOOP:
            return "слишком много символических ссылок";
        case EIO:
            return "ошибка ввода-вывода";
        case ENOMEM:
            return "недостаточно памяти";
        case EMFILE:
        case ENFILE:
            return "открыто слишком много файлов";
        case EPIPE:
            return "читающая сторона канала закрыта";
        case EBUSY:
        case ETXTBSY:
            return "файл занят";
        default:
            break;
    }
    // strerror_r comes in two flavours; strerror is enough on the one thread that reports.
    return std::string(std::strerror(error)) + " (код " + std::to_string(error) + ")";
}

}  // namespace zarkelon
