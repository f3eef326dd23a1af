// The list's report on a printer, the preview or a PDF streamed through the checked writer.
#include "gfx/report_printer.h"

#include <QDate>
#include <QIODevice>
#include <QMarginsF>
#include <QPageSize>
#include <QPdfWriter>
#include <algorithm>
#include <string_view>

#include "gfx/qpainter_surface.h"
#include "platform/input_guard.h"

namespace zarkelon {
namespace {

// The PDF writer's bytes handed on to the checked writer's pieces as they come. The last few
// are kept, so that the PDF's end can be checked without holding the rest. After a failed piece,
// or once the report is given up, bytes are taken without being written: the temporary that
// holds them is thrown away.
class PieceDevice final : public QIODevice {
public:
    explicit PieceDevice(const FilePieceWriter& write) : write_(write) {
        open(QIODevice::WriteOnly);
    }

    bool Failed() const { return failed_; }
    void GiveUp() { failed_ = true; }
    std::string_view Tail() const { return tail_; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 n) override {
        if (failed_) return n;
        if (!write_(data, static_cast<std::size_t>(n))) {
            failed_ = true;
            return n;
        }
        tail_.append(data, static_cast<std::size_t>(n));
        constexpr std::size_t kKept = 64;
        if (tail_.size() > kKept) tail_.erase(0, tail_.size() - kKept);
        return n;
    }

private:
    const FilePieceWriter& write_;
    bool failed_ = false;
    std::string tail_;
};

bool EndsWithTrailer(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    return text.ends_with("%%EOF");
}

// A printer's PDF page: A4 upright with margins of 10 points, where the printed page's one-inch
// and 0.8-inch margins are counted from.
constexpr double kPdfMarginPoints = 10;
constexpr int kPdfResolution = 600;

}  // namespace

std::string TodayText() {
    return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toStdString();
}

ReportSheet SheetOf(const QPageLayout& layout, ScreenDpi screen) {
    const QRectF inches = layout.paintRect(QPageLayout::Inch);
    return ReportSheet{inches.width(), inches.height(), screen.x, screen.y};
}

PdfPaper A4PdfPaper() {
    return PdfPaper{QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                QMarginsF(kPdfMarginPoints, kPdfMarginPoints, kPdfMarginPoints,
                                          kPdfMarginPoints),
                                QPageLayout::Point),
                    kPdfResolution};
}

ReportPrinter::ReportPrinter(const FloorReport& report, const PagePictures& pictures,
                             ScreenDpi screen, PictureImageCache* pictureImages)
    : report_(report), pictures_(pictures), screen_(screen), pictureImages_(pictureImages) {}

void ReportPrinter::PaintPage(QPainter& painter, std::size_t number) const {
    const QPaintDevice& paper = *painter.device();
    const PrintSetup setup = PrintSetupFor(screen_, paper.logicalDpiX(), paper.logicalDpiY());
    painter.save();
    const double fit = report_.Fit(number);
    painter.scale(fit, fit);
    {
        QPainterSurface surface(painter, pictureImages_);
        report_.DrawPage(surface, pictures_, setup, number);
    }
    painter.restore();
}

bool ReportPrinter::Print(QPagedPaintDevice& device, const WorkProgress& progress) const {
    const std::size_t pages = report_.PageCount();
    QPainter painter;
    if (!painter.begin(&device)) return false;
    for (std::size_t page = 1; page <= pages; ++page) {
        if (page != 1) device.newPage();
        PaintPage(painter, page);
        if (progress && !progress(page, pages)) {
            painter.end();
            return false;
        }
    }
    painter.end();
    return true;
}

std::optional<std::string> ReportPrinter::WritePdf(const std::string& path, const PdfPaper& paper,
                                                   const WorkProgress& progress) const {
    bool stopped = false;
    bool cut = false;
    const FileContent content = [&](const FilePieceWriter& write) {
        PieceDevice device(write);
        bool printed = false;
        {
            // The writer finishes the PDF when it goes, before its end is looked at.
            QPdfWriter writer(&device);
            writer.setPageLayout(paper.layout);
            writer.setResolution(paper.resolution);
            printed = Print(writer, [&](std::uintmax_t done, std::uintmax_t total) {
                if (device.Failed()) return false;
                if (progress && !progress(done, total)) {
                    stopped = true;
                    device.GiveUp();
                    return false;
                }
                return true;
            });
        }
        if (device.Failed()) return false;
        cut = !printed || !EndsWithTrailer(device.Tail());
        return !cut;
    };
    std::optional<std::string> reason = WriteOutputFile(path, content);
    if (reason && cut && !stopped && *reason == kWriteAbandoned)
        return std::string("PDF записан не полностью");
    return reason;
}

}  // namespace zarkelon
