// The settings files checked by their type before Qt opens any of them.
#include "app/settings_file.h"

#include <sys/stat.h>

#include <QFile>
#include <QLibraryInfo>
#include <QSettings>
#include <QStandardPaths>

#include "app/recent_files.h"

namespace zarkelon {
namespace {

// The folder of the user's settings, as QSettings finds it.
QString UserFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

// The folder of the system's settings that Qt itself names.
QString SystemFolder() {
    return QLibraryInfo::path(QLibraryInfo::SettingsPath);
}

// A name that exists and is no regular file: a FIFO, a folder, a device, a socket, also
// through a link. A name not taken, or under no folder, is no harm: it is read as empty.
bool TakenByOtherThanAFile(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISREG(info.st_mode);
}

}  // namespace

QStringList SettingsFiles() {
    QStringList folders{UserFolder()};
    // The system's: XDG_CONFIG_DIRS, after the user's folder, which the list starts with.
    const QStringList standard =
        QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    for (const QString& folder : standard)
        if (!folders.contains(folder)) folders << folder;
    if (!folders.contains(SystemFolder())) folders << SystemFolder();
    const QString organisation = QString::fromLatin1(kSettingsOrganisation);
    const QString program = QString::fromLatin1(kSettingsApplication);
    QStringList files;
    for (const QString& folder : folders) {
        files << folder + QLatin1Char('/') + organisation + QLatin1Char('/') + program +
                     QStringLiteral(".conf");
        files << folder + QLatin1Char('/') + organisation + QStringLiteral(".conf");
    }
    return files;
}

SettingsGuard::SettingsGuard() {
    for (const QString& file : SettingsFiles()) {
        if (!TakenByOtherThanAFile(file)) continue;
        refused_ = file;
        folder_ = std::make_unique<QTemporaryDir>();
        // Where no temporary folder can be made, a name under a file that cannot be a folder:
        // nothing is read, and what is written fails.
        const QString kept = folder_->isValid() ? folder_->path() : QStringLiteral("/dev/null");
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, kept);
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, kept);
        return;
    }
}

SettingsGuard::~SettingsGuard() {
    if (!folder_) return;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, UserFolder());
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, SystemFolder());
}

QString SettingsGuard::Notice() const {
    if (refused_.isEmpty()) return {};
    return QStringLiteral(
               "Файл настроек «%1» не является обычным файлом: программа работает с "
               "настройками по умолчанию, и изменения настроек (последние файлы, размер "
               "и место окна) не будут сохранены.")
        .arg(refused_);
}

}  // namespace zarkelon
