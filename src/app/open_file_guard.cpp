// The open file's lock, stamp and watch.
#include "app/open_file_guard.h"

#include <QFileInfo>
#include <utility>

namespace zarkelon {
namespace {

// How long the disk must be quiet after a change before the file is looked at: a program that
// saves in pieces has finished by then.
constexpr int kSettleMilliseconds = 300;

std::string Native(const QString& path) {
    return path.toStdString();
}

}  // namespace

OpenFileGuard::OpenFileGuard(QObject* parent) : QObject(parent) {
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMilliseconds);
    connect(&settle_, &QTimer::timeout, this, &OpenFileGuard::Look);
    // A save by rename puts another file in the place of the one watched, which the watch then
    // loses: the folder is watched too, and the file is watched again whenever it is there.
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &OpenFileGuard::LookSoon);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &OpenFileGuard::LookSoon);
}

void OpenFileGuard::Track(const QString& path, std::optional<FileLock> lock,
                          std::optional<FileStamp> stamp) {
    Untrack();
    path_ = path;
    lock_ = std::move(lock);
    stamp_ = std::move(stamp);
    Watch();
    LookSoon();
}

void OpenFileGuard::Untrack() {
    settle_.stop();
    const QStringList watched = watcher_.files() + watcher_.directories();
    if (!watched.isEmpty()) watcher_.removePaths(watched);
    lock_.reset();  // releases it
    stamp_.reset();
    kept_.reset();
    seen_.reset();
    path_.clear();
}

bool OpenFileGuard::Tracks(const QString& path) const {
    if (path_.isEmpty() || path.isEmpty()) return false;
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (!canonical.isEmpty()) return canonical == QFileInfo(path_).canonicalFilePath();
    return QFileInfo(path).absoluteFilePath() == path_;
}

void OpenFileGuard::TakeLockIfFree() {
    if (lock_ || path_.isEmpty()) return;
    FileLock::Attempt attempt = FileLock::Take(Native(path_));
    if (attempt.outcome == FileLock::Outcome::kHeld) lock_ = std::move(attempt.lock);
}

std::optional<FileLock> OpenFileGuard::ReleaseLockOwnership() {
    return std::exchange(lock_, std::nullopt);
}

void OpenFileGuard::SetStamp(std::optional<FileStamp> stamp) {
    stamp_ = std::move(stamp);
    kept_.reset();
    Watch();
}

OpenFileGuard::DiskState OpenFileGuard::Compare() const {
    if (path_.isEmpty()) return DiskState::kAsRead;
    if (!LookAtFile(Native(path_))) return DiskState::kGone;
    const std::optional<FileStamp> now = StampFile(Native(path_));
    // A file that is there but cannot be read now cannot be compared; writing it will say
    // what is wrong with it.
    if (!now) return DiskState::kAsRead;
    return stamp_ && SameContent(*now, *stamp_) ? DiskState::kAsRead : DiskState::kChanged;
}

void OpenFileGuard::KeepOverChange() {
    if (!path_.isEmpty()) kept_ = StampFile(Native(path_));
}

std::optional<FileStamp> OpenFileGuard::StampAfterReading(const QString& path,
                                                          const std::optional<FileStamp>& before) {
    std::optional<FileStamp> stamp = StampFile(Native(path));
    if (!before || !stamp || !SameLook(*before, *stamp)) return std::nullopt;
    return stamp;
}

void OpenFileGuard::Watch() {
    if (path_.isEmpty()) return;
    const QFileInfo file(path_);
    // The file a link leads to is the one a save replaces.
    const QString target = file.canonicalFilePath().isEmpty() ? path_ : file.canonicalFilePath();
    const QString folder = QFileInfo(target).absolutePath();
    if (!watcher_.directories().contains(folder)) watcher_.addPath(folder);
    if (QFileInfo::exists(target) && !watcher_.files().contains(target)) watcher_.addPath(target);
}

void OpenFileGuard::LookSoon() {
    if (!path_.isEmpty()) settle_.start();
}

void OpenFileGuard::Look() {
    Watch();
    const std::optional<FileStamp> look = LookAtFile(Native(path_));
    // A file gone is not told: the next save makes it again, and nothing is lost by that.
    if (!look) return;
    if (stamp_ && SameLook(*look, *stamp_)) return;
    if (kept_ && SameLook(*look, *kept_)) return;
    // The bytes are read once for each look of the file: other changes in its folder, while a
    // change waits to be answered, do not read them again.
    if (!seen_ || !SameLook(*look, *seen_)) seen_ = StampFile(Native(path_));
    const std::optional<FileStamp> now = seen_;
    if (!now) return;
    if (stamp_ && SameContent(*now, *stamp_)) {
        // Touched, or saved again with the same bytes: the look is taken as the new one.
        stamp_ = now;
        return;
    }
    if (kept_ && SameContent(*now, *kept_)) {
        kept_ = now;
        return;
    }
    emit changedOnDisk();
}

}  // namespace zarkelon
