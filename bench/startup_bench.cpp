// Start-up to the first painted main window, of the program and of a minimal Qt window with
// one menu, built the same way. Each run paints once and quits; bench/startup.sh times runs.
//   startup_bench --minimal
//   startup_bench --program [FILE]
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>
#include <cstring>
#include <iostream>

#include "app/main_frame.h"
#include "app/zarkelon_app.h"
#include "view/zarkelon_view.h"

namespace {

// Quits the event loop once `widget` has been painted.
class QuitAfterPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 ||
        (std::strcmp(argv[1], "--minimal") != 0 && std::strcmp(argv[1], "--program") != 0)) {
        std::cerr << "usage: startup_bench --minimal | --program [FILE]\n";
        return 2;
    }
    QApplication app(argc, argv);
    QuitAfterPaint quit;
    if (std::strcmp(argv[1], "--minimal") == 0) {
        QMainWindow window;
        window.menuBar()->addMenu(QStringLiteral("Файл"))->addAction(QStringLiteral("Выход"));
        auto* client = new QWidget;
        client->installEventFilter(&quit);
        window.setCentralWidget(client);
        window.resize(950, 713);
        window.show();
        return app.exec();
    }
    zarkelon::CZarkelon1App program;
    if (!program.InitInstance(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString())) return 1;
    program.View().viewport()->installEventFilter(&quit);
    return app.exec();
}
