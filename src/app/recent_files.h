// The recent-file list: four job files, latest first, kept in the per-user settings.
#pragma once

#include <QString>
#include <QStringList>

namespace zarkelon {

// The settings' organisation and application names.
inline constexpr const char* kSettingsOrganisation = "Local AppWizard-Generated Applications";
inline constexpr const char* kSettingsApplication = "zarkelon1";

class RecentFiles {
public:
    static constexpr int kMaxFiles = 4;

    // Reads the list from the per-user settings.
    RecentFiles();

    const QStringList& Files() const { return files_; }

    // Puts `path` (made absolute) first, dropping an older mention of it and the fifth file,
    // and writes the list back to the settings.
    void Add(const QString& path);
    // Drops `path`, as when it can no longer be read, and writes the list back.
    void Remove(const QString& path);

private:
    void Store() const;

    QStringList files_;
};

// True when `path` names a regular file, through links. A recent file that could not be opened
// stays in the list only then: one that is gone, or that is a folder, a FIFO or a device, can
// never be opened as it is.
bool NamesARegularFile(const QString& path);

// The names the File menu shows for `paths` (absolute), in their order: each file's name, and
// where another of the paths has a file of the same name, the name and then its folder in
// brackets, "list.zrk (/home/u/a)", so that the two can be told apart.
QStringList RecentFileMenuNames(const QStringList& paths);

}  // namespace zarkelon
