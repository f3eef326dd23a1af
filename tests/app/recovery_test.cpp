// The copy of unsaved work a crash leaves: a window killed with edits of its list and of its
// job is restored at the next start; each answer to the offer does what it says; a copy that
// cannot be read is told; windows keep copies of their own; and a long list is not copied at
// every step.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/main_frame.h"
#include "app/recovery_keeper.h"
#include "app/zarkelon_app.h"
#include "app/zarkelon_doc.h"
#include "child_window.h"
#include "jobs/job_file.h"
#include "jobs/recovery_files.h"
#include "limited_child.h"
#include "message_buttons.h"
#include "modal_driver.h"
#include "platform/file_lock.h"
#include "platform/process_identity.h"
#include "scratch_folder.h"
#include "view/zarkelon_view.h"
#include "widgets/file_dialogs.h"
#include "widgets/list_history.h"
#include "widgets/message_box.h"

namespace zarkelon {
namespace {

using testing::ButtonTexts;
using testing::ChildWindow;
using testing::MessageText;
using testing::Press;
using testing::ReadAll;
using testing::WaitUntil;

// A process that has ended: a copy it names was left by a window that is gone.
ProcessIdentity GoneProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    ProcessIdentity gone = ThisProcess();
    gone.pid = child;
    gone.startTicks = 0;
    return gone;
}

class RecoveryTest : public ::testing::Test {
protected:
    void SetUp() override {
        QSettings(QString::fromLatin1(kSettingsOrganisation),
                  QString::fromLatin1(kSettingsApplication))
            .clear();
        saved = qgetenv("XDG_STATE_HOME");
        state = dir.filePath(QStringLiteral("state"));
        qputenv("XDG_STATE_HOME", state.toLocal8Bit());
        folder = (state + QStringLiteral("/zarkelon/recovery")).toStdString();
        file = dir.filePath(QStringLiteral("floor.zrk"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZARKELON_EXAMPLE_FILE), file));
        ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
    }
    void TearDown() override { qputenv("XDG_STATE_HOME", saved); }

    std::unique_ptr<CZarkelon1App> NewApp() {
        return std::make_unique<CZarkelon1App>(std::filesystem::path(ZARKELON_PICTURE_FOLDER));
    }

    // Starts the program's window, its start-up questions answered by `steps`.
    std::unique_ptr<CZarkelon1App> Start(std::vector<testing::ModalStep> steps,
                                         const QString& path = QString()) {
        auto app = NewApp();
        EXPECT_TRUE(
            testing::DriveModals([&] { EXPECT_TRUE(app->InitInstance(path)); }, std::move(steps)));
        return app;
    }

    std::vector<std::string> Keys() const {
        std::vector<std::string> keys = RecoveryKeys(folder);
        std::sort(keys.begin(), keys.end());
        return keys;
    }

    // A copy as a window gone without saving leaves it: the example with entry 2's F changed,
    // written `minutesAgo` before now.
    std::string LeaveCopy(const std::string& key, int minutesAgo) {
        JobList list;
        EXPECT_EQ(ReadJobFile(file.toStdString(), list), std::nullopt);
        JobEntry entry = list.At(1);
        entry.F = 12345;
        list.Replace(1, entry);
        RecoveryRecord record;
        record.owner = GoneProcess();
        record.saved = QDateTime::currentSecsSinceEpoch() - 60 * minutesAgo;
        record.file = file.toStdString();
        record.modified = true;
        record.entries = list.Size();
        EXPECT_TRUE(MakeFoldersFor());
        EXPECT_EQ(WriteRecoveryList(folder, key, list), std::nullopt);
        EXPECT_EQ(WriteRecoveryRecord(folder, key, record), std::nullopt);
        return key;
    }
    bool MakeFoldersFor() const { return QDir().mkpath(QString::fromStdString(folder)); }

    // The lock beside the file as it reads now.
    LockOwner LockOf() const { return ParseLockText(ReadAll(LockFileFor(file.toStdString()))); }

    QTemporaryDir dir;
    QByteArray saved;
    QString state;
    std::string folder;
    QString file;
};

// The window is killed with an edit of its list (h0 = 33 in entry 1, put in its place) and of
// its job (F = 77 not yet in the list); the next start offers the copy with its file and time,
// and "Да" brings back the list, the job, the loaded entry, the file name and both marks. The
// lock the killed window left is taken over without a word; the copy becomes the new window's,
// and its normal end removes it.
TEST_F(RecoveryTest, AKilledWindowsUnsavedWorkIsRestoredAtTheNextStart) {
    {
        QProcessEnvironment extra;
        extra.insert(QStringLiteral("XDG_STATE_HOME"), state);
        extra.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("other")));
        ChildWindow killed(QStringLiteral(ZARKELON_WINDOW_PROCESS), {file}, extra);
        ASSERT_TRUE(killed.Await(QStringLiteral("ready")));
        ASSERT_TRUE(killed.Do(QStringLiteral("trigger actionList")));
        ASSERT_TRUE(killed.Do(QStringLiteral("click forward")));
        killed.Send(QStringLiteral("fill editH0=33 ok"));
        ASSERT_TRUE(killed.Do(QStringLiteral("trigger actionGeometryMiddle")));
        ASSERT_TRUE(killed.Do(QStringLiteral("click replace")));
        killed.Send(QStringLiteral("fill editF=77 ok"));
        ASSERT_TRUE(killed.Do(QStringLiteral("trigger actionLoads")));
        // The copy is written as soon as the work allows: a few jobs at once.
        const auto copied = [&] {
            for (const std::string& key : RecoveryKeys(folder))
                if (ReadAll(RecoveryRecordPath(folder, key)).find("job.F=77000") !=
                    std::string::npos)
                    return true;
            return false;
        };
        ASSERT_TRUE(WaitUntil(copied, std::chrono::seconds(10)));
        ASSERT_TRUE(killed.Kill());
        EXPECT_EQ(LockOf().process.pid, killed.Pid());
    }
    const std::vector<std::string> left = Keys();
    ASSERT_EQ(left.size(), 1u);
    RecoveryRecord record;
    ASSERT_EQ(ReadRecoveryRecord(folder, left[0], record), std::nullopt);
    const QDateTime when = QDateTime::fromSecsSinceEpoch(record.saved);

    auto app = Start({[&](QWidget* modal) {
        EXPECT_EQ(MessageText(modal),
                  QStringLiteral("Работа в окне программы закончилась без сохранения (сбой или "
                                 "принудительное завершение). Осталась ее копия, сохраненная "
                                 "%1 в %2: список «%3» (заданий: 5, изменен после сохранения); "
                                 "текущее задание не добавлено в список.\n\nВосстановить эту "
                                 "работу? «Нет» удалит копию, «Отмена» оставит ее до "
                                 "следующего запуска.")
                      .arg(when.toString(QStringLiteral("dd.MM.yyyy")),
                           when.toString(QStringLiteral("HH:mm")), file));
        Press(modal, QStringLiteral("Да"));
    }});
    ASSERT_EQ(app->List().Size(), 5u);
    EXPECT_EQ(app->List().At(0).h0, 33);
    EXPECT_EQ(app->Job().F, 77000);
    EXPECT_EQ(app->Job().h0, 33);
    EXPECT_EQ(app->View().LoadedEntry(), 1u);
    EXPECT_EQ(app->Doc().GetPathName(), file);
    EXPECT_TRUE(app->Doc().IsModified());
    EXPECT_TRUE(app->Doc().IsJobUnsaved());
    EXPECT_TRUE(app->Doc().HoldsLock());
    EXPECT_EQ(LockOf().process.pid, ThisProcess().pid);
    // The old copy is gone, the window's own in its place.
    const std::vector<std::string> now = Keys();
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(now[0], app->Recovery().Key());
    EXPECT_NE(now[0], left[0]);

    // The file was not touched; the normal end removes the copy and the lock.
    JobList onDisk;
    ASSERT_EQ(ReadJobFile(file.toStdString(), onDisk), std::nullopt);
    EXPECT_EQ(onDisk.At(0).h0, 20);
    app.reset();
    EXPECT_TRUE(Keys().empty());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(LockFileFor(file.toStdString()))));
}

// "Нет" removes the copy, "Отмена" keeps it for the next start, where it is offered again; of
// two copies the newer comes first. A copy of a window that runs is never offered.
TEST_F(RecoveryTest, EachAnswerToTheOfferDoesWhatItSays) {
    // A window of this very process that is still open keeps its own copy.
    auto running = Start({});
    running->List().Append(JobEntry{});
    running->Doc().SetModifiedFlag();
    ASSERT_TRUE(running->Recovery().SaveNow());
    const std::string older = LeaveCopy("old-1", 30);
    const std::string newer = LeaveCopy("new-1", 5);
    QStringList times;  // the newer's first
    for (const std::string& key : {newer, older}) {
        RecoveryRecord record;
        ASSERT_EQ(ReadRecoveryRecord(folder, key, record), std::nullopt);
        times << QDateTime::fromSecsSinceEpoch(record.saved)
                     .toString(QStringLiteral("dd.MM.yyyy в HH:mm"));
    }

    QStringList offered;
    const auto answer = [&](const char* button) -> testing::ModalStep {
        return [&offered, button](QWidget* modal) {
            offered << MessageText(modal);
            Press(modal, QString::fromUtf8(button));
        };
    };
    {
        auto app = Start({answer("Отмена"), answer("Нет")});
        ASSERT_EQ(offered.size(), 2);
        // The newer first, each with the time it was written.
        for (int k = 0; k < 2; ++k)
            EXPECT_TRUE(offered[k].contains(times[k])) << offered[k].toStdString();
        EXPECT_TRUE(app->List().Empty());
        EXPECT_FALSE(app->Doc().IsModified());
    }
    std::vector<std::string> expected{newer, running->Recovery().Key()};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Keys(), expected);

    offered.clear();
    {
        auto app = Start({answer("Да")});
        ASSERT_EQ(offered.size(), 1);
        ASSERT_EQ(app->List().Size(), 5u);
        EXPECT_EQ(app->List().At(1).F, 12345);
        EXPECT_TRUE(app->Doc().IsModified());
        EXPECT_FALSE(app->Doc().IsJobUnsaved());
    }
    EXPECT_EQ(Keys(), std::vector<std::string>{running->Recovery().Key()});
}

// A copy whose record or list cannot be read is told, naming why and where its files are, and
// set aside, so that the next start does not offer it again.
TEST_F(RecoveryTest, ACopyThatCannotBeReadIsToldAndSetAside) {
    LeaveCopy("bad-record", 1);
    ASSERT_TRUE(
        QFile::resize(QString::fromStdString(RecoveryRecordPath(folder, "bad-record")), 10));
    LeaveCopy("bad-list", 2);
    {
        QFile list(QString::fromStdString(RecoveryListPath(folder, "bad-list")));
        ASSERT_TRUE(list.open(QIODevice::WriteOnly | QIODevice::Truncate));
        list.write("\x01\x02", 2);
    }
    QStringList told;
    const auto tell = [&told](QWidget* modal) {
        told << MessageText(modal);
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    };
    {
        auto app = Start({tell, [](QWidget* modal) { Press(modal, QStringLiteral("Да")); }, tell});
        EXPECT_TRUE(app->List().Empty());
    }
    ASSERT_EQ(told.size(), 2);
    EXPECT_TRUE(told[0].startsWith(QStringLiteral("Не удается восстановить работу")));
    EXPECT_TRUE(told[0].contains(QString::fromStdString(RecoveryRecordPath(folder, "bad-record"))))
        << told[0].toStdString();
    EXPECT_TRUE(told[1].contains(QStringLiteral("не является файлом работ")))
        << told[1].toStdString();
    EXPECT_TRUE(told[1].contains(QString::fromStdString(folder)));
    EXPECT_TRUE(Keys().empty());
    EXPECT_TRUE(QFile::exists(QString::fromStdString(RecoveryListPath(folder, "bad-list")) +
                              QStringLiteral(".unreadable")));
    auto again = Start({});
    EXPECT_TRUE(again->List().Empty());
}

// Two windows of one process with unsaved lists of their own keep two copies, each of its own
// list; a window with nothing unsaved keeps none, and saving removes it.
TEST_F(RecoveryTest, EachWindowKeepsItsOwnCopyWhileItHasUnsavedWork) {
    auto first = Start({});
    auto second = Start({});
    ASSERT_NE(first->Recovery().Key(), second->Recovery().Key());
    for (auto* app : {first.get(), second.get()}) {
        JobEntry entry;
        entry.title = app == first.get() ? "первое" : "второе";
        app->List().Append(entry);
        app->Doc().SetModifiedFlag();
    }
    ASSERT_TRUE(
        WaitUntil([&] { return first->Recovery().HasCopy() && second->Recovery().HasCopy(); }));
    for (auto* app : {first.get(), second.get()}) {
        JobList copy;
        ASSERT_EQ(ReadJobFile(RecoveryListPath(folder, app->Recovery().Key()), copy), std::nullopt);
        ASSERT_EQ(copy.Size(), 1u);
        EXPECT_EQ(copy.At(0).title, app->List().At(0).title);
    }
    EXPECT_EQ(Keys().size(), 2u);

    FileDialogScript files;
    files.answers.push_back(dir.filePath(QStringLiteral("first.zrk")));
    ASSERT_TRUE(first->Doc().OnFileSaveAs());
    ASSERT_TRUE(WaitUntil([&] { return !first->Recovery().HasCopy(); }));
    EXPECT_EQ(Keys(), std::vector<std::string>{second->Recovery().Key()});
}

// A copy that cannot be written (the state folder cannot be made) is told once in the status
// bar, naming the folder and the cause, and again only after a copy was written since.
TEST_F(RecoveryTest, ACopyThatCannotBeWrittenIsToldInTheStatusBar) {
    QFile blocker(state);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto app = Start({});
    QSignalSpy failures(&app->Recovery(), &RecoveryKeeper::failed);
    app->List().Append(JobEntry{});
    app->Doc().SetModifiedFlag();
    ASSERT_TRUE(WaitUntil([&] { return failures.count() == 1; }));
    const QString told = app->Frame().statusBar()->currentMessage();
    EXPECT_TRUE(told.startsWith(QStringLiteral(
        "Копия для восстановления после сбоя не сохранена. Не удается создать папку «")))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QString::fromStdString(folder))) << told.toStdString();
    // The next change fails the same way, and is not told again.
    app->List().Append(JobEntry{});
    app->Doc().OnListEdited();
    QTest::qWait(200);
    EXPECT_EQ(failures.count(), 1);
    EXPECT_FALSE(app->Recovery().HasCopy());
}

// A list of a million jobs, whose copy takes a good part of a second, is copied at a step only
// once the time since the last copy is twenty times what that copy took: the steps made
// meanwhile come into one later copy, which holds the last of them. (A tenth of the list under
// the sanitizers, which make each copy slower by as much.)
TEST_F(RecoveryTest, AMillionJobListIsNotCopiedAtEveryStep) {
#if defined(ZARKELON_TEST_ASAN)
    constexpr int kJobs = 100000;
#else
    constexpr int kJobs = 1000000;
#endif
    auto app = Start({});
    JobEntry entry;
    entry.title = "К1";
    entry.position = kPositionMiddle;
    for (int k = 0; k < kJobs; ++k) app->List().Append(entry);
    app->Doc().SetModifiedFlag();
    RecoveryKeeper& keeper = app->Recovery();
    QSignalSpy copies(&keeper, &RecoveryKeeper::saved);
    ASSERT_TRUE(WaitUntil([&] { return copies.count() >= 1; }, std::chrono::seconds(60)));
    const std::chrono::milliseconds took = keeper.LastCopyTook();
    copies.clear();
    QElapsedTimer steps;
    steps.start();
    constexpr int kSteps = 30;
    for (int k = 1; k <= kSteps; ++k) {
        JobEntry changed = entry;
        changed.F = 1000 * k;
        app->History().Replace(QStringLiteral("Замена задания №1"), {{0, changed}});
        QTest::qWait(10);
    }
    const qint64 stepping = steps.elapsed();
    ASSERT_LT(stepping, RecoveryKeeper::kCostRatio * took.count())
        << "a copy of " << kJobs << " jobs took only " << took.count() << " ms";
    EXPECT_EQ(copies.count(), 0) << "copies during " << kSteps << " steps";
    // The last step comes into the next copy, of the list with the record.
    ASSERT_TRUE(WaitUntil([&] { return copies.count() >= 1; },
                          RecoveryKeeper::kCostRatio * took + std::chrono::seconds(30)));
    EXPECT_TRUE(copies.at(0).at(0).toBool());
    EXPECT_GE(steps.elapsed(), RecoveryKeeper::kCostRatio * took.count() * 9 / 10);
    JobList copy;
    ASSERT_EQ(ReadJobFile(RecoveryListPath(folder, keeper.Key()), copy), std::nullopt);
    ASSERT_EQ(copy.Size(), std::size_t{kJobs});
    EXPECT_EQ(copy.At(0).F, 1000 * kSteps);
}

}  // namespace
}  // namespace zarkelon
