// The program's settings are read only from regular files: a FIFO, a folder or a device where a
// settings file should be would block the start in its open() or take what is written to it.
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace zarkelon {

// The files the program's settings are read from, as Qt reads them: the user's file of the
// program and the user's file of its organisation, then the same two in each system folder of
// settings (those of XDG_CONFIG_DIRS, and Qt's own).
QStringList SettingsFiles();

// Made before the first QSettings of a run. Where one of SettingsFiles exists and is no regular
// file (a link followed to what it names), the run's settings, the user's and the system's, are
// kept in an empty temporary folder of its own instead: the program starts with its defaults
// and opens none of those files, for reading or writing. When the guard goes, the settings are
// the user's folder's and Qt's system folder's again.
class SettingsGuard {
public:
    SettingsGuard();
    ~SettingsGuard();
    SettingsGuard(const SettingsGuard&) = delete;
    SettingsGuard& operator=(const SettingsGuard&) = delete;

    // What the user is told of a refused file; empty when none was.
    QString Notice() const;

private:
    QString refused_;
    std::unique_ptr<QTemporaryDir> folder_;
};

}  // namespace zarkelon
