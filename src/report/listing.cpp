// The intermediate-results listing: contour properties, eccentricities and Fb of the case.
#include "report/listing.h"

#include "core/capacity.h"
#include "core/units.h"
#include "report/line_buffer.h"
#include "report/number_format.h"
#include "report/page_text.h"

namespace zarkelon {
namespace {

std::string F1(double v) {
    return FormatFixed1(v);
}

std::string LxLine(const ContourProps& p) {
    LineBuffer line;
    line << "Lx = " << F1(p.Lx) << " см;  Ly = " << F1(p.Ly) << " см;  u = " << F1(p.u) << " см.";
    return line.Take();
}

std::string LxLyLine(const ContourProps& p) {
    LineBuffer line;
    line << "Lx = Ly = " << F1(p.Lx) << " см;  u = " << F1(p.u) << " см.";
    return line.Take();
}

std::string ExLine(const ContourProps& p) {
    LineBuffer line;
    line << "ex = " << F1(p.ex) << " см;  Iy = " << F1(p.Iy) << " см**3; Wy = " << F1(p.Wy1)
         << " см**2";
    return line.Take();
}

std::string EyLine(const ContourProps& p) {
    LineBuffer line;
    line << "ey = " << F1(p.ey) << " см;  Ix = " << F1(p.Ix) << " см**3; Wx = " << F1(p.Wx)
         << " см**2";
    return line.Take();
}

std::string EdgeCentroidLine(const ContourProps& p) {
    LineBuffer line;
    line << "x_in = " << F1(p.x_in) << " см;  x_out = " << F1(p.x_out) << " см;  e0 = " << F1(p.e0)
         << " см.";
    return line.Take();
}

std::string EdgeEccLine(const ContourProps& p) {
    LineBuffer line;
    line << "del_ex = " << F1(p.del_ex) << " см;  ex = " << F1(p.ex) << " см;  Iy = " << F1(p.Iy)
         << " см**3; Wy1 = " << F1(p.Wy1) << " см**2;  Wy2 = " << F1(p.Wy2) << " см**2";
    return line.Take();
}

std::string CornerCentroidLine(const ContourProps& p) {
    LineBuffer line;
    line << "x_in = x_out = " << F1(p.x_out) << " см;  e0 = " << F1(p.e0) << " см.";
    return line.Take();
}

std::string CornerEccLine(const ContourProps& p) {
    LineBuffer line;
    line << "del_ex = " << F1(p.del_ex) << " см;  ex = " << F1(p.ex) << " см;  Iy = " << F1(p.Iy)
         << " см**3; Wy = " << F1(p.Wy1) << " см**2";
    return line.Take();
}

std::string AsymCentroidLine(const ContourProps& p) {
    LineBuffer line;
    line << "x_out = " << F1(p.x_out) << " см;  y_out = " << F1(p.y_out)
         << " см;  ex0 = " << F1(p.ex0) << " см;  ey0 = " << F1(p.ey0) << " см.";
    return line.Take();
}

std::string AsymEccLine(const ContourProps& p) {
    LineBuffer line;
    line << "del_ex = " << F1(p.del_ex) << " см;  ex = " << F1(p.ex)
         << " см;  del_ey = " << F1(p.del_ey) << " см;  ey = " << F1(p.ey) << " см.";
    return line.Take();
}

std::string AsymInertiaLine(const ContourProps& p) {
    LineBuffer line;
    line << "Iy = " << F1(p.Iy) << " см**3;  Wy = " << F1(p.Wy1) << " см**2;  Ix = " << F1(p.Ix)
         << " см**3;  Wx = " << F1(p.Wx) << " см**2.";
    return line.Take();
}

std::string FbLine(const JobRecord& job) {
    LineBuffer line;
    line << "Fb = " << F1(ToTonnes(job.Fb)) << " т.";
    return line.Take();
}

}  // namespace

std::vector<ListingLine> ListingLines(const JobRecord& job, const ContourProps& p) {
    std::vector<std::string> texts;
    switch (job.position) {
        case kPositionMiddle:
            texts = {LxLine(p), ExLine(p), EyLine(p), FbLine(job)};
            break;
        case kPositionEdge:
            texts = {LxLine(p), EdgeCentroidLine(p), EdgeEccLine(p), EyLine(p), FbLine(job)};
            break;
        case kPositionCorner:
            texts = {LxLyLine(p), CornerCentroidLine(p), CornerEccLine(p), EyLine(p), FbLine(job)};
            break;
        case kPositionAsymCorner:
            texts = {LxLine(p), AsymCentroidLine(p), AsymEccLine(p), AsymInertiaLine(p),
                     FbLine(job)};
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
    ContourProps props;
    if (!ComputeContour(job, props)) return {};
    // The capacity step writes its results into a record; the listing's is a copy, so that
    // painting and printing leave the job's results as Calculate left them.
    JobRecord recomputed = job;
    ComputeCapacity(recomputed, props);
    return ListingLines(recomputed, props);
}

bool ShowsListingOnScreen(const JobRecord& job) {
    return job.resultsValid && job.detailedOutput && HasGeometry(job) &&
           job.position >= kPositionMiddle && job.position <= kPositionAsymCorner;
}

int ListingScrollHeight(const JobRecord& job) {
    return TitleOffset(job) + (job.position == kPositionMiddle ? 780 : 810);
}

}  // namespace zarkelon
