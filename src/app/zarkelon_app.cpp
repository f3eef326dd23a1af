// Start-up of the program's window.
#include "app/zarkelon_app.h"

#include <QCoreApplication>

#include "app/main_frame.h"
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
    frame_ = std::make_unique<CMainFrame>(view_, *doc_, recent_, checks_);
    // The document tells what changed; the page and the menu follow.
    doc_->SetDialogParent(frame_.get());
    doc_->SetHistory(history_);
    // A change of the list past the history (New, Open, the list dialog's steps, "Очистить")
    // forgets its steps, which name entries by their places; a step marks the list modified.
    QObject::connect(doc_.get(), &CZarkelon1Doc::listChanged, &history_, &ListHistory::Forget);
    const auto modified = [this] { doc_->SetModifiedFlag(); };
    QObject::connect(&history_, &ListHistory::entriesReplaced, doc_.get(), modified);
    QObject::connect(&history_, &ListHistory::entryRemoved, doc_.get(), modified);
    QObject::connect(&history_, &ListHistory::entryInserted, doc_.get(), modified);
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
    // The input commands tell the view; the document keeps whether the job is unsaved.
    QObject::connect(view_, &CZarkelon1View::jobEdited, doc_.get(), &CZarkelon1Doc::OnJobEdited);
    doc_->OnNewDocument();
    if (!file.isEmpty() && !doc_->OpenDocumentFile(file)) return false;
    frame_->show();
    // Painted at once, so that the page is there while the pictures are read.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    // The window is up while the pictures are read, so a message about one shows over it.
    pictures_ = std::make_unique<PictureSet>(pictureFolder_);
    for (const std::string& text : pictures_->StartUpMessages())
        ShowMessage(frame_.get(), QString::fromLatin1(kApplicationCaption),
                    QString::fromStdString(text));
    view_->SetPictures(pictures_->Pages());
    view_->Repaint();
    return true;
}

}  // namespace zarkelon
