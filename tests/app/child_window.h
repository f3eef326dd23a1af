// Another process of the program beside the test's own window: the real program, or its window
// driven line by line (window_process.cpp). The test's window goes on while it waits for the
// other's lines, and the other can be killed as a crash would kill it.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTest>
#include <chrono>
#include <functional>
#include <optional>

namespace zarkelon::testing {

class ChildWindow {
public:
    // Starts `program` with `arguments` on the offscreen platform, in this process's
    // environment with `extra` set besides.
    ChildWindow(const QString& program, const QStringList& arguments,
                const QProcessEnvironment& extra = {}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        for (const QString& name : extra.keys()) environment.insert(name, extra.value(name));
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(program, arguments);
        EXPECT_TRUE(process_.waitForStarted(10000)) << program.toStdString();
        pid_ = process_.processId();
    }
    ~ChildWindow() {
        if (process_.state() != QProcess::NotRunning) Kill();
    }
    ChildWindow(const ChildWindow&) = delete;
    ChildWindow& operator=(const ChildWindow&) = delete;

    // Its process number, also once it has ended.
    qint64 Pid() const { return pid_; }
    bool Running() const { return process_.state() == QProcess::Running; }

    void Send(const QString& line) {
        process_.write((line + QLatin1Char('\n')).toUtf8());
        process_.waitForBytesWritten(5000);
    }

    // The rest of the next line that starts with `prefix` and a space (or is `prefix`), the
    // test's own window going on meanwhile; nothing, and a test failure, after `timeout`.
    std::optional<QString> Await(const QString& prefix,
                                 std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            Read();
            for (; next_ < lines.size(); ++next_) {
                const QString& line = lines[next_];
                if (line == prefix) return lines[next_++].mid(prefix.size());
                if (line.startsWith(prefix + QLatin1Char(' ')))
                    return lines[next_++].mid(prefix.size() + 1);
            }
            if (clock.elapsed() > timeout.count() || process_.state() == QProcess::NotRunning) {
                ADD_FAILURE() << "the other window never printed \"" << prefix.toStdString()
                              << "\"; it printed:\n"
                              << lines.join(QLatin1Char('\n')).toStdString();
                return std::nullopt;
            }
            QTest::qWait(10);
        }
    }

    // Sends `command` and waits for its "done".
    bool Do(const QString& command) {
        Send(command);
        return Await(QStringLiteral("done ") + command).has_value();
    }

    // Kills it with SIGKILL, as a crash or the system would, and waits for its end; true when
    // the signal ended it.
    bool Kill() {
        process_.kill();
        if (!process_.waitForFinished(10000)) return false;
        return process_.exitStatus() == QProcess::CrashExit;
    }

    // Every line it printed so far, in order.
    QStringList lines;

private:
    void Read() {
        pending_ += process_.readAllStandardOutput();
        for (qsizetype end; (end = pending_.indexOf('\n')) >= 0;) {
            lines << QString::fromUtf8(pending_.left(end))
                         .replace(QStringLiteral("\\n"), QStringLiteral("\n"));
            pending_.remove(0, end + 1);
        }
    }

    QProcess process_;
    qint64 pid_ = 0;
    QByteArray pending_;
    qsizetype next_ = 0;
};

// Waits, the test's window going on, until `done` holds; false after `timeout`.
inline bool WaitUntil(const std::function<bool()>& done,
                      std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeout.count()) return false;
        QTest::qWait(10);
    }
    return true;
}

}  // namespace zarkelon::testing
