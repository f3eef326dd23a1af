// The result pages printed into a PDF in memory and handed whole to the checked writer.
#include "gfx/page_pdf.h"

#include <QBuffer>
#include <QPdfWriter>
#include <algorithm>
#include <span>
#include <string_view>

#include "platform/input_guard.h"

namespace zarkelon {

bool HasPdfTrailer(const QByteArray& pdf) {
    std::string_view text(pdf.constData(), static_cast<std::size_t>(pdf.size()));
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    return text.ends_with("%%EOF");
}

std::optional<std::string> MakePagesPdf(const std::vector<PagePainter>& pages,
                                        const PdfPaper& paper, PageRange range, QByteArray& pdf) {
    pdf.clear();
    if (std::max(range.first, 1) > std::min(range.last, static_cast<int>(pages.size())))
        return std::nullopt;
    QBuffer buffer(&pdf);
    if (!buffer.open(QIODevice::WriteOnly)) return "страницы не печатаются";
    {
        // The writer finishes the PDF when it goes, before the buffer is looked at.
        QPdfWriter writer(&buffer);
        writer.setPageLayout(paper.layout);
        writer.setResolution(paper.resolution);
        if (!PrintPageList(writer, pages, range)) return "страницы не печатаются";
    }
    buffer.close();
    if (!HasPdfTrailer(pdf)) return "PDF записан не полностью";
    return std::nullopt;
}

std::optional<std::string> MakePagesPdf(const PagePrinter& printer, const PdfPaper& paper,
                                        PageRange range, QByteArray& pdf) {
    return MakePagesPdf(printer.Pages(), paper, range, pdf);
}

std::optional<std::string> WritePagesPdf(const std::string& path,
                                         const std::vector<PagePainter>& pages,
                                         const PdfPaper& paper, PageRange range) {
    QByteArray pdf;
    if (auto reason = MakePagesPdf(pages, paper, range, pdf)) return reason;
    if (pdf.isEmpty()) return std::nullopt;
    const std::span<const unsigned char> whole(
        reinterpret_cast<const unsigned char*>(pdf.constData()),
        static_cast<std::size_t>(pdf.size()));
    return WriteOutputFile(path, whole);
}

std::optional<std::string> WritePagesPdf(const std::string& path, const PagePrinter& printer,
                                         const PdfPaper& paper, PageRange range) {
    return WritePagesPdf(path, printer.Pages(), paper, range);
}

}  // namespace zarkelon
