// The result view: the main window's client area, where the page is drawn and printed from.
#pragma once

#include <QAbstractScrollArea>
#include <QSize>

#include "core/job_record.h"
#include "gfx/picture_image_cache.h"
#include "jobs/job_list.h"
#include "report/page_layout.h"

class QPainter;
class QPrinter;

namespace zarkelon {

// A scroll extent in device pixels. Zero page or line components take the defaults: a page
// is a tenth of the total, a line a tenth of the page.
struct ScrollExtent {
    QSize total{100, 100};
    QSize page{0, 0};
    QSize line{0, 0};
};

// The one view of the one job. It borrows the job record, the job list and the pictures,
// which outlive it. Every command that changes what the page shows ends with Repaint().
class CZarkelon1View : public QAbstractScrollArea {
    Q_OBJECT

public:
    // Resets the job's inputs (title, position and the two display flags stay) and measures
    // the screen's resolution, once for the life of the view.
    CZarkelon1View(JobRecord& job, JobList& list, const PagePictures& pictures,
                   QWidget* parent = nullptr);

    JobRecord& Job() { return job_; }
    JobList& List() { return list_; }

    // After start-up, New and Open: repaint and go back to the 100 × 100 extent.
    void OnInitialUpdate();
    // The whole client area is redrawn at the next paint.
    void Repaint();

    // Paints the page at the current scroll position and applies the scroll extent it asks for.
    void OnDraw(QPainter& painter);
    // Print set-up and printing of one page (1, or 2 for the listing) on a printer's painter.
    void OnPreparePrinting(QPrinter& printer) const;
    void OnBeginPrinting(const QPrinter& printer);
    // The part of OnBeginPrinting that follows the printer's resolution in dots per inch.
    void SetPrintResolution(int dpiX, int dpiY);
    void OnPrint(QPainter& painter, int page);
    void OnEndPrinting() {}
    // Prints the set-up range on `printer`, one page after another; false when the painter
    // could not start on it.
    bool PrintPages(QPrinter& printer);

    const ScrollExtent& Extent() const { return extent_; }

    // The pictures read at start-up, once the window is shown.
    void SetPictures(const PagePictures& pictures) { pictures_ = pictures; }
    // The pictures' images as the view keeps them from one paint, or printout, to the next.
    const PictureImageCache& PictureImages() const { return pictureImages_; }

    // The view's members, named as the printing code reads them.
    float pictureScale = 0.6f;
    float printScaleY = 1;
    float printScaleX = 1;
    int printDpiY = 0;
    int printDpiX = 0;
    int screenDpiY = 96;
    int screenDpiX = 96;

public slots:
    void OnCalculate();
    void OnFilePrint();
    void OnFilePrintPreview();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetScrollSizes(const ScrollExtent& extent);
    void ApplyExtent();
    PrintSetup CurrentPrintSetup() const;

    JobRecord& job_;
    JobList& list_;
    PagePictures pictures_;
    PictureImageCache pictureImages_;
    ScrollExtent extent_;
};

}  // namespace zarkelon
