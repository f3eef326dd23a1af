// Headless exports of the result page through the result view.
#include "cli/page_export.h"

#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <optional>
#include <ostream>

#include "cli/batch_report.h"
#include "jobs/job_file.h"
#include "ui/zarkelon_view.h"
#include "view/picture_files.h"
#include "view/picture_notice.h"
#include "view/picture_set.h"

namespace zarkelon {
namespace {

constexpr int kWindowWidth = 950;
constexpr int kWindowHeight = 713;
constexpr int kPdfResolution = 600;

// What an export paints: the job record, the list it came from and the pictures, with a view
// over them. The view resets the record's inputs, so the entry is loaded after it exists.
class ExportJob {
public:
    ExportJob()
        : pictures_(ProgramFolder() / kPictureFolder), view_(job_, list_, pictures_.Pages()) {
        view_.resize(kWindowWidth, kWindowHeight);
    }

    // Reads the file only up to the wanted entry, so that the size of the rest never matters.
    bool Load(const Command& command, std::ostream& err) {
        const auto wanted = static_cast<std::size_t>(command.entry);
        std::size_t total = 0;
        std::optional<JobEntry> found;
        const auto reason = VisitJobFile(
            command.file,
            [&total](std::size_t count) -> std::optional<JobFileRefusal> {
                total = count;
                return std::nullopt;
            },
            [&found, wanted](JobEntry&& entry, std::size_t number) {
                if (number < wanted) return true;
                found = std::move(entry);
                return false;
            });
        if (reason) {
            err << "zarkelon: " << *reason << '\n';
            return false;
        }
        if (!found) {
            err << "zarkelon: " << command.file << ": в файле нет задания №" << command.entry
                << " (всего " << total << ")\n";
            return false;
        }
        job_ = LoadJobForReport(*found, command.detailed);
        job_.pyramidView = command.pyramid;
        for (const std::string& line : UnusedPictureWarnings(pictures_.Pages(), job_))
            err << line << '\n';
        return true;
    }

    CZarkelon1View& View() { return view_; }

private:
    JobRecord job_;
    JobList list_;
    PictureSet pictures_;
    CZarkelon1View view_;
};

}  // namespace

int ExportPagePng(const Command& command, std::ostream& err) {
    ExportJob job;
    if (!job.Load(command, err)) return 1;
    QImage image(kWindowWidth, kWindowHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        job.View().OnDraw(painter);
    }
    if (!image.save(QString::fromStdString(command.output), "PNG")) {
        err << "zarkelon: " << command.output << ": не удается записать картинку\n";
        return 1;
    }
    return 0;
}

int ExportPagePdf(const Command& command, std::ostream& err) {
    ExportJob job;
    if (!job.Load(command, err)) return 1;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(command.output));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setResolution(kPdfResolution);
    job.View().OnPreparePrinting(printer);
    if (!job.View().PrintPages(printer)) {
        err << "zarkelon: " << command.output << ": не удается записать PDF\n";
        return 1;
    }
    return 0;
}

}  // namespace zarkelon
