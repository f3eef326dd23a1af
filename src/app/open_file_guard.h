// What stands guard over the document's file while it is open: its lock, what it was when read,
// and a watch on the disk that tells of a change made by another program or window.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>
#include <optional>

#include "platform/file_lock.h"
#include "platform/file_stamp.h"

namespace zarkelon {

// Knows one file at a time (none at first). Its stamp is what the document read or saved last;
// the disk is compared with it by the file's bytes, so that a file touched or saved again with
// the same bytes is no change, and a file written with its old times put back is one.
class OpenFileGuard : public QObject {
    Q_OBJECT

public:
    enum class DiskState {
        kAsRead,   // the same bytes as when read or saved (or no file is known)
        kChanged,  // other bytes, or the reading could not tell what was read
        kGone,     // no file of that name any more
    };

    explicit OpenFileGuard(QObject* parent = nullptr);

    // From now on the guard knows `path` (absolute), with the lock taken for it, if any, and
    // the stamp of what was read (none: unknown, as a file that changed while it was read).
    // The lock of the file known before is released. The disk is looked at soon after, so
    // that a change the stamp already misses is told.
    void Track(const QString& path, std::optional<FileLock> lock, std::optional<FileStamp> stamp);
    // Forgets the file, releasing its lock.
    void Untrack();
    bool Tracks(const QString& path) const;
    const QString& Path() const { return path_; }

    bool HoldsLock() const { return lock_.has_value(); }
    // Takes the lock of the known file when it is free (or left behind): after a save into a
    // file opened beside another window that has let it go since.
    void TakeLockIfFree();
    // Hands the lock over, the file still known.
    std::optional<FileLock> ReleaseLockOwnership();

    // A new stamp of what is on the disk, after the document saved or read the file again.
    void SetStamp(std::optional<FileStamp> stamp);
    const std::optional<FileStamp>& Stamp() const { return stamp_; }

    // Compares the whole file with the stamp (its bytes are read), as a save does before it
    // writes over the file.
    DiskState Compare() const;

    // The user chose to keep the list as it is over the file's change: the same change is not
    // told again, another one is.
    void KeepOverChange();

    // The stamp of `path` after it was read, `before` being its look before: none when the
    // file changed in between (so what was read is not what is there).
    static std::optional<FileStamp> StampAfterReading(const QString& path,
                                                      const std::optional<FileStamp>& before);

signals:
    // The file on disk holds other bytes than those read or saved, and not those the user
    // chose to keep the list over; told once the disk has been quiet for a moment, so that
    // a save in pieces by another program is told once.
    void changedOnDisk();

private:
    void Watch();
    void LookSoon();
    void Look();

    QString path_;
    std::optional<FileLock> lock_;
    std::optional<FileStamp> stamp_;
    std::optional<FileStamp> kept_;  // the disk's stamp the user chose to keep the list over
    std::optional<FileStamp> seen_;  // the disk as last looked at, with its checksum
    QFileSystemWatcher watcher_;
    QTimer settle_;
};

}  // namespace zarkelon
