// The recent files' names in the File menu: a file's name alone, with its folder where
// another recent file has the same name; a recent file that can never be opened leaves them.
#include "app/recent_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>

#include "app/main_frame.h"
#include "app/zarkelon_app.h"
#include "dialog_test_support.h"
#include "widgets/file_dialogs.h"
#include "widgets/message_box.h"

namespace zarkelon {
namespace {

TEST(RecentFileMenuNamesTest, SameNamesAreToldApartByTheirFolders) {
    const struct {
        const char* name;
        QStringList paths;
        QStringList shown;
    } cases[] = {
        {"all different",
         {"/home/u/worked-examples.zrk", "/home/u/a/list.zrk"},
         {"worked-examples.zrk", "list.zrk"}},
        {"two of one name among others",
         {"/home/u/a/list.zrk", "/home/u/other.zrk", "/home/u/b/list.zrk"},
         {"list.zrk (/home/u/a)", "other.zrk", "list.zrk (/home/u/b)"}},
        {"two pairs",
         {"/a/x.zrk", "/b/x.zrk", "/a/y.zrk", "/b/y.zrk"},
         {"x.zrk (/a)", "x.zrk (/b)", "y.zrk (/a)", "y.zrk (/b)"}},
        {"one in the root folder",
         {"/list.zrk", "/home/list.zrk"},
         {"list.zrk (/)", "list.zrk (/home)"}},
        // Names differing in case are different files, and read apart as they are.
        {"case differs", {"/a/List.zrk", "/b/list.zrk"}, {"List.zrk", "list.zrk"}},
        {"none", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RecentFileMenuNames(c.paths), c.shown);
    }
}

// A recent file that is gone, or that is a FIFO, a folder or a device, is refused when it is
// chosen and leaves the list, as it can never be opened as it is; a file that is there but no
// job file (it may be put right) stays, and so does every other file of the list.
// The recent files' items as the File menu holds them now: the items it held before are on
// their way out.
QList<QAction*> RecentItems(CMainFrame& frame) {
    QList<QAction*> items;
    for (QAction* item : frame.findChild<QMenu*>(QStringLiteral("menuFile"))->actions())
        if (item->objectName().startsWith(QStringLiteral("actionRecent"))) items << item;
    return items;
}

TEST(RecentFilesTest, AFileThatCanNeverBeOpenedLeavesTheList) {
    QSettings(QString::fromLatin1(kSettingsOrganisation), QString::fromLatin1(kSettingsApplication))
        .clear();
    MessageCapture messages;
    CZarkelon1App app;
    ASSERT_TRUE(app.InitInstance(QString()));
    QTemporaryDir dir;
    const QString kept = dir.filePath(QStringLiteral("kept.zrk"));
    FileDialogScript files;
    files.answers.push_back(kept);
    app.Frame().findChild<QAction*>(QStringLiteral("actionSaveAs"))->trigger();
    struct Case {
        const char* name;
        bool (*make)(const QByteArray& path);
        bool stays;
    } cases[] = {
        {"gone", [](const QByteArray& path) { return ::unlink(path.constData()) == 0; }, false},
        {"a FIFO",
         [](const QByteArray& path) {
             return ::unlink(path.constData()) == 0 && ::mkfifo(path.constData(), 0600) == 0;
         },
         false},
        {"a folder",
         [](const QByteArray& path) {
             return ::unlink(path.constData()) == 0 && ::mkdir(path.constData(), 0700) == 0;
         },
         false},
        // The null device's numbers, in a node of its own; only a privileged user makes one.
        {"a device",
         [](const QByteArray& path) {
             return ::unlink(path.constData()) == 0 &&
                    ::mknod(path.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
         },
         false},
        {"no job file",
         [](const QByteArray& path) {
             QFile file(QFile::decodeName(path));
             return file.open(QIODevice::WriteOnly) && file.write("no job file") == 11;
         },
         true},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QStringLiteral("recent%1.zrk").arg(++number));
        files.answers.push_back(path);
        app.Frame().findChild<QAction*>(QStringLiteral("actionSaveAs"))->trigger();
        ASSERT_EQ(RecentItems(app.Frame()).front()->toolTip(), path);
        // Another list open, so that choosing the file reads it.
        app.Frame().findChild<QAction*>(QStringLiteral("actionNew"))->trigger();
        if (!c.make(QFile::encodeName(path))) {
            EXPECT_STREQ(c.name, "a device");
            continue;
        }
        messages.messages.clear();
        RecentItems(app.Frame()).front()->trigger();
        EXPECT_EQ(messages.messages.size(), 1u);
        QStringList recent;
        for (QAction* item : RecentItems(app.Frame())) recent << item->toolTip();
        EXPECT_EQ(recent.contains(path), c.stays);
        EXPECT_TRUE(recent.contains(kept) || recent.size() == RecentFiles::kMaxFiles);
        // As the next run reads them.
        EXPECT_EQ(RecentFiles().Files().contains(path), c.stays);
    }
}

}  // namespace
}  // namespace zarkelon
