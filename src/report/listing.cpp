// The intermediate-results listing: contour properties, eccentricities and Fb of the case.
#include "report/listing.h"

#include "core/units.h"
#include "report/line_buffer.h"
#include "report/number_format.h"
#include "report/page_text.h"

namespace zarkelon {
namespace {

std::string LxLine(const ContourProps& p) {
    LineBuffer line;
    line << "Lx = " << FormatFixed1(p.Lx) << " см;  Ly = " << FormatFixed1(p.Ly)
         << " см;  u = " << FormatFixed1(p.u) << " см.";
    return line.Take();
}

std::string LxLyLine(const ContourProps& p) {
    LineBuffer line;
    line << "Lx = Ly = " << FormatFixed1(p.Lx) << " см;  u = " << FormatFixed1(p.u) << " см.";
    return line.Take();
}

std::string ExLine(const ContourProps& p) {
    LineBuffer line;
    line << "ex = " << FormatFixed1(p.ex) << " см;  Iy = " << FormatFixed1(p.Iy)
         << " см**3; Wy = " << FormatFixed1(p.Wy1) << " см**2";
    return line.Take();
}

std::string EyLine(const ContourProps& p) {
    LineBuffer line;
    line << "ey = " << FormatFixed1(p.ey) << " см;  Ix = " << FormatFixed1(p.Ix)
         << " см**3; Wx = " << FormatFixed1(p.Wx) << " см**2";
    return line.Take();
}

std::string EdgeCentroidLine(const ContourProps& p) {
    LineBuffer line;
    line << "x_in = " << FormatFixed1(p.x_in) << " см;  x_out = " << FormatFixed1(p.x_out)
         << " см;  e0 = " << FormatFixed1(p.e0) << " см.";
    return line.Take();
}

std::string EdgeEccLine(const ContourProps& p) {
    LineBuffer line;
    line << "del_ex = " << FormatFixed1(p.del_ex) << " см;  ex = " << FormatFixed1(p.ex)
         << " см;  Iy = " << FormatFixed1(p.Iy) << " см**3; Wy1 = " << FormatFixed1(p.Wy1)
         << " см**2;  Wy2 = " << FormatFixed1(p.Wy2) << " см**2";
    return line.Take();
}

std::string CornerCentroidLine(const ContourProps& p) {
    LineBuffer line;
    line << "x_in = x_out = " << FormatFixed1(p.x_out) << " см;  e0 = " << FormatFixed1(p.e0)
         << " см.";
    return line.Take();
}

std::string CornerEccLine(const ContourProps& p) {
    LineBuffer line;
    line << "del_ex = " << FormatFixed1(p.del_ex) << " см;  ex = " << FormatFixed1(p.ex)
         << " см;  Iy = " << FormatFixed1(p.Iy) << " см**3; Wy = " << FormatFixed1(p.Wy1)
         << " см**2";
    return line.Take();
}

std::string AsymCentroidLine(const ContourProps& p) {
    LineBuffer line;
    line << "x_out = " << FormatFixed1(p.x_out) << " см;  y_out = " << FormatFixed1(p.y_out)
         << " см;  ex0 = " << FormatFixed1(p.ex0) << " см;  ey0 = " << FormatFixed1(p.ey0)
         << " см.";
    return line.Take();
}

std::string AsymEccLine(const ContourProps& p) {
    LineBuffer line;
    line << "del_ex = " << FormatFixed1(p.del_ex) << " см;  ex = " << FormatFixed1(p.ex)
         << " см;  del_ey = " << FormatFixed1(p.del_ey) << " см;  ey = " << FormatFixed1(p.ey)
         << " см.";
    return line.Take();
}

std::string AsymInertiaLine(const ContourProps& p) {
    LineBuffer line;
    line << "Iy = " << FormatFixed1(p.Iy) << " см**3;  Wy = " << FormatFixed1(p.Wy1)
         << " см**2;  Ix = " << FormatFixed1(p.Ix) << " см**3;  Wx = " << FormatFixed1(p.Wx)
         << " см**2.";
    return line.Take();
}

std::string FbLine(const DesignResult& result) {
    LineBuffer line;
    line << "Fb = " << FormatFixed1(ToTonnes(result.Fb)) << " т.";
    return line.Take();
}

}  // namespace

std::vector<ListingLine> ListingLines(const JobInputs& job, const DesignResult& result) {
    const ContourProps& p = result.contour;
    std::vector<std::string> texts;
    switch (job.position) {
        case kPositionMiddle:
            texts = {LxLine(p), ExLine(p), EyLine(p), FbLine(result)};
            break;
        case kPositionEdge:
            texts = {LxLine(p), EdgeCentroidLine(p), EdgeEccLine(p), EyLine(p), FbLine(result)};
            break;
        case kPositionCorner:
            texts = {LxLyLine(p), CornerCentroidLine(p), CornerEccLine(p), EyLine(p),
                     FbLine(result)};
            break;
        case kPositionAsymCorner:
            texts = {LxLine(p), AsymCentroidLine(p), AsymEccLine(p), AsymInertiaLine(p),
                     FbLine(result)};
            break;
        default:
            return {};
    }
    const int m = TitleOffset(job);
    std::vector<ListingLine> lines;
    lines.push_back({kListingHeader, 7, m + 630});
    int y = m + 660;
    for (auto& text : texts) {
        lines.push_back({std::move(text), 7, y});
        y += 30;
    }
    return lines;
}

std::vector<ListingLine> PrepareListing(const JobRecord& job) {
    if (job.resultsValid) return ListingLines(job, job.result);
    // Paper lists the inputs as they stand also for a job never calculated, incomplete inputs
    // included; nothing of it is kept.
    if (const std::optional<DesignResult> result = CheckByDesign(job))
        return ListingLines(job, *result);
    return {};
}

bool ShowsListingOnScreen(const JobRecord& job) {
    return job.resultsValid && job.detailedOutput && HasGeometry(job) &&
           job.position >= kPositionMiddle && job.position <= kPositionAsymCorner;
}

int ListingScrollHeight(const JobRecord& job) {
    return TitleOffset(job) + (job.position == kPositionMiddle ? 780 : 810);
}

}  // namespace zarkelon
