// The program's window in a process of its own, driven line by line from its standard input as
// a user drives it: menu commands, buttons of the window and its docks, and the fields and
// buttons of each modal dialog that comes up. A test starts it beside its own window on one
// file, and kills it as a crash would.
//
// usage: window_process [FILE]   (the window opens FILE, as `zarkelon FILE` does)
// Commands, one a line:
//   trigger ACTION          the menu command of that object name ("actionSave")
//   click BUTTON            the button of that object name in the window or a dock ("replace")
//   answer TEXT             the next modal dialog: its button of that text is clicked
//   fill NAME=VALUE... OK   the next modal dialog: each field typed into, then the button OK
//                           (an object name) clicked
//   state                   prints "state path=… modified=0|1 readonly=0|1 lock=0|1
//                           entries=N"
// It prints "ready" once the window is up, "modal TEXT" for each modal dialog that comes up
// (line breaks as "\n"), "done COMMAND" when a command has returned, and "copy" whenever the
// recovery copy was written.
#include <unistd.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>
#include <clocale>
#include <deque>
#include <functional>
#include <iostream>

#include "app/main_frame.h"
#include "app/recovery_keeper.h"
#include "app/zarkelon_app.h"
#include "app/zarkelon_doc.h"
#include "widgets/message_box.h"

namespace {

using zarkelon::CZarkelon1App;

void Print(const QString& line) {
    QString text = line;
    text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    std::cout << text.toStdString() << std::endl;
}

QString ButtonText(const QAbstractButton* button) {
    return button->text().remove(QLatin1Char('&'));
}

class Driver : public QObject {
public:
    explicit Driver(CZarkelon1App& program) : program_(program) {
        watch_.setInterval(20);
        connect(&watch_, &QTimer::timeout, this, &Driver::LookForModal);
        watch_.start();
        input_ = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
        connect(input_, &QSocketNotifier::activated, this, &Driver::ReadInput);
    }

private:
    void ReadInput() {
        char buffer[4096];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            // The test is gone: so is the window.
            input_->setEnabled(false);
            QCoreApplication::exit(0);
            return;
        }
        pending_ += QByteArray(buffer, static_cast<int>(got));
        for (qsizetype end; (end = pending_.indexOf('\n')) >= 0;) {
            const QString line = QString::fromUtf8(pending_.left(end));
            pending_.remove(0, end + 1);
            Command(line);
        }
    }

    void Command(const QString& line) {
        const QString verb = line.section(QLatin1Char(' '), 0, 0);
        const QString rest = line.section(QLatin1Char(' '), 1);
        if (verb == QLatin1String("answer")) {
            steps_.push_back([rest](QWidget* modal) {
                for (QAbstractButton* button : modal->findChildren<QAbstractButton*>())
                    if (ButtonText(button) == rest) {
                        QTest::mouseClick(button, Qt::LeftButton);
                        return;
                    }
                Print(QStringLiteral("error no button ") + rest);
            });
            return;
        }
        if (verb == QLatin1String("fill")) {
            const QStringList words = rest.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            steps_.push_back([words](QWidget* modal) {
                for (const QString& word : words) {
                    const QString name = word.section(QLatin1Char('='), 0, 0);
                    if (word.contains(QLatin1Char('='))) {
                        auto* edit = modal->findChild<QLineEdit*>(name);
                        if (!edit) {
                            Print(QStringLiteral("error no field ") + name);
                            continue;
                        }
                        edit->selectAll();
                        QTest::keyClicks(edit, word.section(QLatin1Char('='), 1));
                    } else if (auto* button = modal->findChild<QAbstractButton*>(name)) {
                        QTest::mouseClick(button, Qt::LeftButton);
                    } else {
                        Print(QStringLiteral("error no button ") + name);
                    }
                }
            });
            return;
        }
        if (verb == QLatin1String("state")) {
            zarkelon::CZarkelon1Doc& doc = program_.Doc();
            Print(QStringLiteral("state path=%1 modified=%2 readonly=%3 lock=%4 entries=%5")
                      .arg(doc.GetPathName())
                      .arg(doc.IsModified() ? 1 : 0)
                      .arg(doc.IsReadOnly() ? 1 : 0)
                      .arg(doc.HoldsLock() ? 1 : 0)
                      .arg(program_.List().Size()));
            return;
        }
        // The command runs after this call has returned, so that a modal dialog it opens
        // still hears the lines that answer it.
        QTimer::singleShot(0, this, [this, verb, rest, line] {
            if (verb == QLatin1String("trigger")) {
                if (auto* action = program_.Frame().findChild<QAction*>(rest)) {
                    action->trigger();
                } else {
                    Print(QStringLiteral("error no action ") + rest);
                }
            } else if (verb == QLatin1String("click")) {
                if (auto* button = program_.Frame().findChild<QAbstractButton*>(rest)) {
                    QTest::mouseClick(button, Qt::LeftButton);
                } else {
                    Print(QStringLiteral("error no button ") + rest);
                }
            } else {
                Print(QStringLiteral("error unknown ") + line);
            }
            Print(QStringLiteral("done ") + line);
        });
    }

    void LookForModal() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        if (modal != told_) {
            told_ = modal;
            const auto* box = qobject_cast<QMessageBox*>(modal);
            Print(QStringLiteral("modal ") + (box ? box->text() : modal->windowTitle()));
        }
        if (steps_.empty()) return;
        const auto step = std::move(steps_.front());
        steps_.pop_front();
        step(modal);
    }

    CZarkelon1App& program_;
    QTimer watch_;
    QSocketNotifier* input_ = nullptr;
    QByteArray pending_;
    std::deque<std::function<void(QWidget*)>> steps_;
    QPointer<QWidget> told_;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_ALL, "");
    QApplication::setApplicationName(QString::fromLatin1(zarkelon::kApplicationName));
    QApplication::setOrganizationName(QStringLiteral("Local AppWizard-Generated Applications"));
    CZarkelon1App program{std::filesystem::path(ZARKELON_PICTURE_FOLDER)};
    Driver driver(program);
    const QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    // The start-up may ask (a file another window has open): the driver answers meanwhile.
    QTimer::singleShot(0, [&] {
        if (!program.InitInstance(file)) {
            Print(QStringLiteral("failed"));
            QCoreApplication::exit(1);
            return;
        }
        QObject::connect(&program.Recovery(), &zarkelon::RecoveryKeeper::saved, &driver,
                         [] { Print(QStringLiteral("copy")); });
        Print(QStringLiteral("ready"));
    });
    return app.exec();
}
