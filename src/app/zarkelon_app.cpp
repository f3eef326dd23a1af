// Start-up of the program's window.
#include "app/zarkelon_app.h"

#include <QCoreApplication>
#include <QStatusBar>
#include <algorithm>
#include <vector>

#include "app/main_frame.h"
#include "app/recovery_keeper.h"
#include "app/zarkelon_doc.h"
#include "pictures/picture_files.h"
#include "pictures/picture_set.h"
#include "view/zarkelon_view.h"
#include "widgets/message_box.h"

namespace zarkelon {

CZarkelon1App::CZarkelon1App(std::filesystem::path pictureFolder)
    : pictureFolder_(std::move(pictureFolder)) {}

std::filesystem::path CZarkelon1App::DefaultPictureFolder() {
    return ProgramFolder() / kPictureFolder;
}

// The members go in reverse order: the frame, with the view, before the document it borrows.
CZarkelon1App::~CZarkelon1App() = default;

bool CZarkelon1App::InitInstance(const QString& file) {
    view_ = new CZarkelon1View(job_, list_, PagePictures{});
    doc_ = std::make_unique<CZarkelon1Doc>(list_, job_, recent_);
    frame_ = std::make_unique<CMainFrame>(view_, *doc_, recent_, title_, history_);
    // The document tells what changed; the page and the menu follow.
    doc_->SetDialogParent(frame_.get());
    QObject::connect(doc_.get(), &CZarkelon1Doc::contentReplaced, view_,
                     &CZarkelon1View::OnInitialUpdate);
    QObject::connect(doc_.get(), &CZarkelon1Doc::recentFilesChanged, frame_.get(),
                     &CMainFrame::UpdateRecentFilesMenu);
    QObject::connect(doc_.get(), &CZarkelon1Doc::jobAdded, view_, &CZarkelon1View::SetLoadedEntry);
    QObject::connect(doc_.get(), &CZarkelon1Doc::jobReset, view_, [this] {
        view_->SetLoadedEntry(0);
        view_->Repaint();
    });
    // The page tells the list's size, which an import changes.
    QObject::connect(doc_.get(), &CZarkelon1Doc::jobsImported, view_, &CZarkelon1View::Repaint);
    // A change of the title block is a change of the list. A new list brings its own block,
    // told once the windows that show the list have followed the list itself (listChanged comes
    // after contentReplaced), so that they take its settings with its entries.
    QObject::connect(&title_, &ListTitle::edited, doc_.get(), [this] { doc_->SetModifiedFlag(); });
    QObject::connect(doc_.get(), &CZarkelon1Doc::contentReplaced, &title_,
                     [this] { titleReplaced_ = true; });
    QObject::connect(doc_.get(), &CZarkelon1Doc::listChanged, &title_, [this] {
        if (!titleReplaced_) return;
        titleReplaced_ = false;
        title_.Replaced();
    });
    // The input commands tell the view; the document keeps whether the job is unsaved.
    QObject::connect(view_, &CZarkelon1View::jobEdited, doc_.get(), &CZarkelon1Doc::OnJobEdited);
    FollowHistory();
    recovery_ = std::make_unique<RecoveryKeeper>(*doc_, *view_, history_, title_,
                                                 RecoveryKeeper::RecoveryFolder());
    QObject::connect(
        recovery_.get(), &RecoveryKeeper::failed, frame_.get(), [this](const QString& reason) {
            frame_->statusBar()->showMessage(
                QStringLiteral("Копия для восстановления после сбоя не сохранена. ") + reason);
        });
    doc_->OnNewDocument();
    if (!file.isEmpty() && !doc_->OpenDocumentFile(file)) return false;
    frame_->show();
    // Painted at once, so that the page is there while the pictures are read.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (const QString notice = settings_.Notice(); !notice.isEmpty())
        ShowMessage(frame_.get(), QString::fromLatin1(kApplicationCaption), notice,
                    MessageIcon::Warning);

    // The window is up while the pictures are read, so a message about one shows over it.
    pictures_ = std::make_unique<PictureSet>(pictureFolder_);
    for (const std::string& text : pictures_->StartUpMessages())
        ShowMessage(frame_.get(), QString::fromLatin1(kApplicationCaption),
                    QString::fromStdString(text));
    view_->SetPictures(pictures_->Pages());
    view_->Repaint();

    // The work a crash left: handed over by the window that started this one, or offered.
    const RecoveryOffer offer{*doc_, *view_, *recovery_, frame_.get()};
    const QByteArray handed = qgetenv(kRestoreCopyVariable);
    if (!handed.isEmpty()) {
        // Not handed on to windows this one starts.
        qunsetenv(kRestoreCopyVariable);
        RestoreHandedCopy(offer, handed.toStdString());
    } else {
        OfferLeftCopies(offer);
    }
    return true;
}

// The list's undoable steps change the list past the document: it is marked modified, the
// entry the job stands for moves with the entries, and a job that stands for an entry that
// changed shows the entry again unless it holds typed work of its own. The windows that show
// the list follow the history themselves.
void CZarkelon1App::FollowHistory() {
    QObject::connect(&history_, &ListHistory::entriesReplaced, view_,
                     [this](const std::vector<std::size_t>& indices) {
                         doc_->SetModifiedFlag();
                         const std::size_t loaded = view_->LoadedEntry();
                         if (loaded == 0 || doc_->IsJobUnsaved()) return;
                         if (std::binary_search(indices.begin(), indices.end(), loaded - 1)) {
                             view_->LoadEntry(loaded);
                             doc_->OnJobStored();
                         }
                     });
    QObject::connect(&history_, &ListHistory::entryRemoved, view_, [this](std::size_t index) {
        doc_->SetModifiedFlag();
        const std::size_t loaded = view_->LoadedEntry();
        if (loaded == index + 1) {
            view_->SetLoadedEntry(0);
        } else if (loaded > index + 1) {
            view_->SetLoadedEntry(loaded - 1);
        }
        view_->Repaint();
    });
    QObject::connect(&history_, &ListHistory::entryInserted, view_, [this](std::size_t index) {
        doc_->SetModifiedFlag();
        const std::size_t loaded = view_->LoadedEntry();
        if (loaded > index) view_->SetLoadedEntry(loaded + 1);
        view_->Repaint();
    });
    // A new list, or the list read again: the steps were of another list.
    QObject::connect(doc_.get(), &CZarkelon1Doc::contentReplaced, view_,
                     [this] { history_.Forget(); });
}

}  // namespace zarkelon
