// The main window and its menu.
#include "app/main_frame.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "app/recent_files.h"
#include "app/view_commands.h"
#include "app/zarkelon_doc.h"
#include "dialogs/about_dialog.h"
#include "gfx/app_icons.h"
#include "view/zarkelon_view.h"

namespace zarkelon {

CMainFrame::CMainFrame(CZarkelon1View* view, CZarkelon1Doc& doc, RecentFiles& recent)
    : view_(view), doc_(doc), recent_(recent) {
    // A caption with the system menu and the close box; no resizing, no minimise or
    // maximise button; the title never follows the document.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Zarkelon"));
    setWindowIcon(ProgramIcon());
    setFixedSize(kWidth, kHeight);
    setCentralWidget(view_);
    BuildMenu();
}

QAction* CMainFrame::AddItem(QMenu* menu, const QString& text, const char* name, int command,
                             const std::function<void()>& handler) {
    QAction* action = menu ? menu->addAction(text) : menuBar()->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setData(command);
    connect(action, &QAction::triggered, this, [handler] { handler(); });
    return action;
}

void CMainFrame::BuildMenu() {
    fileMenu_ = menuBar()->addMenu(QStringLiteral("Файл"));
    fileMenu_->setObjectName(QStringLiteral("menuFile"));
    AddItem(fileMenu_, QStringLiteral("&Новый"), "actionNew", 57600, [this] {
        doc_.OnFileNew();
    })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    AddItem(fileMenu_, QStringLiteral("&Открыть..."), "actionOpen", 57601, [this] {
        doc_.OnFileOpen();
    })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    AddItem(fileMenu_, QStringLiteral("&Сохранить"), "actionSave", 57603, [this] {
        doc_.OnFileSave();
    })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    AddItem(fileMenu_, QStringLiteral("Сохранить &Как..."), "actionSaveAs", 57604,
            [this] { doc_.OnFileSaveAs(); });
    AddItem(fileMenu_, QStringLiteral("О файловых операциях"), "actionFileNote", 32783, [this] {
        OnFileNote(*view_);
    })->setIcon(FileNoteIcon());
    fileMenu_->addSeparator();
    AddItem(fileMenu_, QStringLiteral("Печать"), "actionPrint", 57607, [this] {
        view_->OnFilePrint();
    })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    AddItem(fileMenu_, QStringLiteral("Предв. просмотр"), "actionPreview", 57609,
            [this] { view_->OnFilePrintPreview(); });
    fileMenu_->addSeparator();
    recentAnchor_ = fileMenu_->addSeparator();
    AddItem(fileMenu_, QStringLiteral("&Выход"), "actionExit", 57665, [this] { close(); });
    UpdateRecentFilesMenu();

    QMenu* help = menuBar()->addMenu(QStringLiteral("Помощь"));
    help->setObjectName(QStringLiteral("menuHelp"));
    AddItem(help, QStringLiteral("Открыть папку файлов помощи"), "actionHelpFolder", 32781,
            [this] { OnHelpFolder(*view_); });
    AddItem(help, QStringLiteral("&О программе \"Zarkelon\"..."), "actionAbout", 57664,
            [this] { ShowAboutDialog(this); });

    AddItem(nullptr, QStringLiteral("Материалы"), "actionMaterials", 32773,
            [this] { OnMaterials(*view_); });
    QMenu* geometry = menuBar()->addMenu(QStringLiteral("Геометрия"));
    geometry->setObjectName(QStringLiteral("menuGeometry"));
    AddItem(geometry, QStringLiteral("Колонна внутри плана"), "actionGeometryMiddle", 32775,
            [this] { OnGeometryMiddle(*view_); });
    AddItem(geometry, QStringLiteral("Колонна на ребре"), "actionGeometryEdge", 32771,
            [this] { OnGeometryEdge(*view_); });
    AddItem(geometry, QStringLiteral("Колонна на углу"), "actionGeometryCorner", 32776,
            [this] { OnGeometryCorner(*view_); });
    AddItem(geometry, QStringLiteral("Колонна на асим. углу"), "actionGeometryAsymCorner", 32784,
            [this] { OnGeometryAsymCorner(*view_); });
    AddItem(nullptr, QStringLiteral("Нагрузки"), "actionLoads", 32774, [this] { OnLoads(*view_); });
    AddItem(nullptr, QStringLiteral("Расчет"), "actionCalculate", 32772,
            [this] { view_->OnCalculate(); });
    AddItem(nullptr, QStringLiteral("Интерфейс"), "actionInterface", 32778,
            [this] { OnInterface(*view_); });
    AddItem(nullptr, QStringLiteral("Список"), "actionList", 32779,
            [this] { OnList(*view_, doc_); });
}

void CMainFrame::UpdateRecentFilesMenu() {
    for (QAction* item : recentItems_) {
        fileMenu_->removeAction(item);
        item->deleteLater();
    }
    recentItems_.clear();
    const QStringList& files = recent_.Files();
    if (files.isEmpty()) {
        auto* placeholder = new QAction(QStringLiteral("Последние файлы"), fileMenu_);
        placeholder->setObjectName(QStringLiteral("actionRecentPlaceholder"));
        placeholder->setData(kRecentFileCommand);
        placeholder->setEnabled(false);
        fileMenu_->insertAction(recentAnchor_, placeholder);
        recentItems_.push_back(placeholder);
        return;
    }
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files[i];
        // "&1 name.zrk": the number is the mnemonic; "&" in a file name is doubled.
        QString name = QFileInfo(path).fileName();
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        auto* item = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name), fileMenu_);
        item->setObjectName(QStringLiteral("actionRecent%1").arg(i + 1));
        item->setData(kRecentFileCommand + i);
        item->setToolTip(path);
        item->setStatusTip(path);
        connect(item, &QAction::triggered, this, [this, path] {
            // A file that has gone leaves the list, as it can no longer be opened.
            if (!doc_.OpenDocumentFile(path) && !QFileInfo::exists(path)) {
                recent_.Remove(path);
                UpdateRecentFilesMenu();
            }
        });
        fileMenu_->insertAction(recentAnchor_, item);
        recentItems_.push_back(item);
    }
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    if (!doc_.SaveModified()) {
        event->ignore();
        return;
    }
    // The document closes with the program: its reset frees the list.
    doc_.DeleteContents();
    event->accept();
}

}  // namespace zarkelon
