// Headless exports of the result page through the result view.
#include "cli/page_export.h"

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <cerrno>
#include <optional>
#include <ostream>
#include <span>
#include <string_view>
#include <vector>

#include "cli/batch_report.h"
#include "jobs/job_file.h"
#include "pictures/picture_files.h"
#include "pictures/picture_notice.h"
#include "pictures/picture_set.h"
#include "platform/file_write.h"
#include "platform/memory_file.h"
#include "platform/system_reason.h"
#include "view/zarkelon_view.h"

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

// The one line an export that writes no file puts on standard error: what, where and why.
int RefuseExport(const char* what, const std::string& output, const std::string& cause,
                 std::ostream& err) {
    err << "zarkelon: не удается записать " << what << " «" << output << "»: " << cause << '\n';
    return 1;
}

// Writes the finished export with the checked writer that saves job files: a full disk or a
// file-size limit fails the export and leaves no partial file under the target's name.
int WriteExport(const char* what, const std::string& output, std::span<const unsigned char> bytes,
                std::ostream& err) {
    if (auto reason = WriteWholeFile(output, bytes))
        return RefuseExport(what, output, *reason, err);
    return 0;
}

// Qt ends every PDF with this line; a PDF whose writes were cut short lacks it.
bool HasPdfTrailer(const std::vector<unsigned char>& bytes) {
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    return text.ends_with("%%EOF");
}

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
    // Encoded in memory, so that the bytes reach the file through the checked writer.
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
        return RefuseExport("картинку", command.output, "картинка не кодируется в PNG", err);
    }
    return WriteExport("картинку", command.output,
                       {reinterpret_cast<const unsigned char*>(png.constData()),
                        static_cast<std::size_t>(png.size())},
                       err);
}

int ExportPagePdf(const Command& command, std::ostream& err) {
    ExportJob job;
    if (!job.Load(command, err)) return 1;
    // Qt's PDF writer takes only a file name and checks none of its writes: it writes into a
    // file in memory, whose bytes are checked for the PDF's end and then go out through the
    // checked writer.
    std::optional<MemoryFile> pdf = MemoryFile::Create("zarkelon-pdf");
    if (!pdf) return RefuseExport("PDF", command.output, SystemReason(errno), err);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf->Path()));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setResolution(kPdfResolution);
    job.View().OnPreparePrinting(printer);
    if (!job.View().PrintPages(printer)) {
        return RefuseExport("PDF", command.output, "страницы не печатаются", err);
    }
    std::vector<unsigned char> bytes;
    if (!pdf->ReadAll(bytes)) return RefuseExport("PDF", command.output, SystemReason(errno), err);
    if (!HasPdfTrailer(bytes)) {
        // Cut short in memory: a write at its end meets the same cause (a file-size limit).
        const int cause = pdf->WriteErrorAtEnd();
        return RefuseExport("PDF", command.output,
                            cause != 0 ? SystemReason(cause) : "PDF записан не полностью", err);
    }
    return WriteExport("PDF", command.output, bytes, err);
}

}  // namespace zarkelon
