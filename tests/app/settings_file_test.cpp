// A settings file that is no regular file (a FIFO, a folder, a device) is never opened: the
// window comes up at once with the defaults and a notice, and what the run keeps goes elsewhere.
#include "app/settings_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <atomic>
#include <chrono>
#include <thread>

#include "app/main_frame.h"
#include "app/recent_files.h"
#include "app/zarkelon_app.h"
#include "app/zarkelon_doc.h"
#include "widgets/message_box.h"

namespace zarkelon {
namespace {

using namespace std::chrono_literals;

QString UserFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString ProgramFile() {
    return UserFolder() + QLatin1Char('/') + QString::fromLatin1(kSettingsOrganisation) +
           QLatin1Char('/') + QString::fromLatin1(kSettingsApplication) + QStringLiteral(".conf");
}

QString OrganisationFile() {
    return UserFolder() + QLatin1Char('/') + QString::fromLatin1(kSettingsOrganisation) +
           QStringLiteral(".conf");
}

mode_t TypeOf(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & S_IFMT : 0;
}

enum class Kind { Fifo, Folder, Device, LinkToFifo };

// Makes `path` the kind of thing a settings file must not be. The device is a node of its own
// (the null device's numbers) beside the path, never a link to the system's: a writer that
// replaced the file would replace the system's device. False where it cannot be made.
bool Make(Kind kind, const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    switch (kind) {
        case Kind::Fifo:
            return ::mkfifo(name.constData(), 0600) == 0;
        case Kind::Folder:
            return ::mkdir(name.constData(), 0700) == 0;
        case Kind::Device:
            return ::mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
        case Kind::LinkToFifo: {
            const QByteArray fifo = name + ".fifo";
            return ::mkfifo(fifo.constData(), 0600) == 0 &&
                   ::symlink(fifo.constData(), name.constData()) == 0;
        }
    }
    return false;
}

void Remove(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    if (::rmdir(name.constData()) != 0) ::unlink(name.constData());
    ::unlink((name + ".fifo").constData());
}

TEST(SettingsFileTest, ANonRegularSettingsFileIsNeitherOpenedNorWritten) {
    struct Case {
        const char* name;
        Kind kind;
        QString path;
        mode_t type;
    } cases[] = {
        {"the program's file a FIFO", Kind::Fifo, ProgramFile(), S_IFIFO},
        {"the program's file a folder", Kind::Folder, ProgramFile(), S_IFDIR},
        {"the program's file a device", Kind::Device, ProgramFile(), S_IFCHR},
        {"the program's file a link to a FIFO", Kind::LinkToFifo, ProgramFile(), S_IFLNK},
        {"the organisation's file a FIFO", Kind::Fifo, OrganisationFile(), S_IFIFO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSettings(QString::fromLatin1(kSettingsOrganisation),
                  QString::fromLatin1(kSettingsApplication))
            .clear();
        QFile::remove(ProgramFile());
        if (!Make(c.kind, c.path)) {
            // Only a privileged user makes device nodes.
            EXPECT_EQ(c.kind, Kind::Device);
            continue;
        }
        // A reader blocked in the FIFO's open() is let go after a while, so that the test
        // fails rather than hangs: a writer can open the FIFO only while a reader waits in it.
        std::atomic<bool> done{false};
        std::atomic<int> released{0};
        std::thread watchdog([&] {
            const auto start = std::chrono::steady_clock::now();
            while (!done) {
                if (c.type != S_IFDIR && c.type != S_IFCHR &&
                    std::chrono::steady_clock::now() - start > 3s) {
                    const int fd =
                        ::open(QFile::encodeName(c.path).constData(), O_WRONLY | O_NONBLOCK);
                    if (fd >= 0) {
                        ++released;
                        ::close(fd);
                    }
                }
                std::this_thread::sleep_for(20ms);
            }
        });
        // No fatal check while the watchdog runs.
        const auto run = [&] {
            MessageCapture messages;
            CZarkelon1App app;
            ASSERT_TRUE(app.InitInstance(QString()));
            EXPECT_TRUE(app.Frame().isVisible());
            // What the run keeps (a recent file, the window's place) goes elsewhere.
            EXPECT_TRUE(app.Doc().OpenDocumentFile(QStringLiteral(ZARKELON_EXAMPLE_FILE)));
            app.Frame().close();
            ASSERT_EQ(messages.messages.size(), 1u);
            const QString text = messages.messages[0].text;
            EXPECT_TRUE(text.contains(c.path)) << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("не является обычным файлом")))
                << text.toStdString();
        };
        run();
        done = true;
        watchdog.join();
        EXPECT_EQ(released, 0) << "the settings file was opened";
        EXPECT_EQ(TypeOf(c.path), c.type);
        if (c.kind == Kind::Folder) {
            EXPECT_TRUE(QDir(c.path).isEmpty());
        }
        Remove(c.path);
    }
    // The next run reads and keeps its settings in the user's file again.
    {
        MessageCapture messages;
        CZarkelon1App app;
        ASSERT_TRUE(app.InitInstance(QString()));
        ASSERT_TRUE(app.Doc().OpenDocumentFile(QStringLiteral(ZARKELON_EXAMPLE_FILE)));
        EXPECT_TRUE(messages.messages.empty());
    }
    EXPECT_EQ(TypeOf(ProgramFile()), S_IFREG);
    EXPECT_EQ(RecentFiles().Files().size(), 1);
}

}  // namespace
}  // namespace zarkelon
