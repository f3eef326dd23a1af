// Draws the six punching-pyramid pictures and writes them as 8-bit BMP files.
//
// Each picture is an oblique sketch of a slab at a column with the truncated punching
// pyramid at 45° through the slab thickness, seen as if the concrete were clear. A floor
// slab rests on the column below it and carries the load from above; a foundation mat
// carries the column on top and the ground reaction from below. Edge and corner slabs are
// cut off at the column's outer faces, and the pyramid is open towards those edges.
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "pictures/picture_files.h"
#include "raster_canvas.h"

namespace zarkelon::tools {
namespace {

constexpr int kWidth = 180;
constexpr int kHeight = 250;

// Sizes in canvas pixels of the plan: slab half-width, column side, slab thickness.
constexpr double kSlabHalf = 50;
constexpr double kColumn = 24;
constexpr double kThickness = 24;
constexpr double kColumnLength = 115;
constexpr double kArrowLength = 60;
constexpr double kDepth = 0.26;  // vertical shift of the plan axes: how steeply we look down

enum Color : std::uint8_t {
    kWhite,
    kBlack,
    kSlabTop,
    kSlabFront,
    kSlabSide,
    kColumnFront,
    kColumnSide,
    kColumnTop,
    kPyramidBack,
    kPyramidFront,
    kPyramidCut,
    kHidden,
    kRed,
};

std::array<Rgb, 256> MakePalette() {
    std::array<Rgb, 256> p{};
    p[kWhite] = {255, 255, 255};
    p[kBlack] = {0, 0, 0};
    p[kSlabTop] = {232, 232, 228};
    p[kSlabFront] = {200, 200, 196};
    p[kSlabSide] = {176, 176, 172};
    p[kColumnFront] = {190, 178, 150};
    p[kColumnSide] = {160, 148, 122};
    p[kColumnTop] = {214, 204, 180};
    p[kPyramidBack] = {196, 212, 240};
    p[kPyramidFront] = {140, 170, 226};
    p[kPyramidCut] = {96, 128, 200};
    p[kHidden] = {70, 70, 70};
    p[kRed] = {220, 0, 0};
    return p;
}

struct Point3 {
    double x, y, z;
};

struct Scene {
    bool floor;  // floor slab: column below, load from above
    bool cutX;   // slab ends at the column's +x face
    bool cutY;   // slab ends at the column's +y face
    RasterCanvas& canvas;
    double originY = 0;  // canvas row of the slab's underside at the column centre
};

// x runs to the right and towards the viewer, y to the left and towards the viewer, z up.
Point2 Project(const Scene& s, Point3 p) {
    return Point2{kWidth / 2.0 + 0.80 * p.x - 0.80 * p.y, s.originY + kDepth * (p.x + p.y) - p.z};
}

std::vector<Point2> Project(const Scene& s, const std::vector<Point3>& points) {
    std::vector<Point2> out;
    for (const Point3& p : points) {
        out.push_back(Project(s, p));
    }
    return out;
}

// Centres the drawing vertically: from the arrow's tail or the column's top to the
// column's foot or the arrow's tail.
void PlaceScene(Scene& s) {
    const double c = kColumn / 2;
    const double top =
        s.floor ? kThickness + kArrowLength : kThickness + kColumnLength + 2 * kDepth * c;
    const double bottom = s.floor ? kColumnLength + 2 * kDepth * c : kArrowLength;
    s.originY = (kHeight - top - bottom) / 2 + top;
}

// A filled face with a solid outline, or a dashed one for a face inside the concrete.
void Face(Scene& s, const std::vector<Point3>& points, std::uint8_t fill, bool hidden = false) {
    const std::vector<Point2> p = Project(s, points);
    s.canvas.FillPolygon(p, fill);
    s.canvas.DrawPolygon(p, hidden ? kHidden : kBlack, hidden ? 2 : 0);
}

// An axis-aligned box; only the faces turned to the viewer (+x, +y, top) are drawn.
void Box(Scene& s, Point3 lo, Point3 hi, std::uint8_t top, std::uint8_t front, std::uint8_t side) {
    Face(s, {{hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {hi.x, lo.y, hi.z}}, side);
    Face(s, {{lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}},
         front);
    Face(s, {{lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}}, top);
}

// Half-size of the pyramid's section at height z: the column's half side where the
// column meets the slab, growing by 45° towards the other face.
double PyramidHalf(const Scene& s, double z) {
    const double fromColumn = s.floor ? z : kThickness - z;
    return kColumn / 2 + fromColumn;
}

// One side face of the pyramid, on the plane axis = sign × half, clipped at cut edges.
std::vector<Point3> PyramidSide(const Scene& s, bool alongX, double sign) {
    std::vector<Point3> points;
    for (double z : {0.0, kThickness}) {
        const double h = PyramidHalf(s, z);
        const double limit = (alongX ? s.cutY : s.cutX) ? kColumn / 2 : h;
        const double a = sign * h;
        if (alongX) {
            points.push_back({a, -h, z});
            points.push_back({a, limit, z});
        } else {
            points.push_back({-h, a, z});
            points.push_back({limit, a, z});
        }
    }
    std::swap(points[2], points[3]);
    return points;
}

// The pyramid's section on the slab edge at the column's +x face (alongX) or +y face.
std::vector<Point3> PyramidSection(const Scene& s, bool alongX) {
    const double edge = kColumn / 2;
    std::vector<Point3> points;
    for (double z : {0.0, kThickness}) {
        const double h = PyramidHalf(s, z);
        const double limit = (alongX ? s.cutY : s.cutX) ? edge : h;
        if (alongX) {
            points.push_back({edge, -h, z});
            points.push_back({edge, limit, z});
        } else {
            points.push_back({-h, edge, z});
            points.push_back({limit, edge, z});
        }
    }
    std::swap(points[2], points[3]);
    return points;
}

// The square where the pyramid meets a slab face at height z, cut at the slab edges.
std::vector<Point3> PyramidBase(const Scene& s, double z) {
    const double h = PyramidHalf(s, z);
    const double hx = s.cutX ? kColumn / 2 : h;
    const double hy = s.cutY ? kColumn / 2 : h;
    return {{-h, -h, z}, {hx, -h, z}, {hx, hy, z}, {-h, hy, z}};
}

void DrawPyramid(Scene& s) {
    // Seen through the concrete: the far base and the faces behind the axis first, then
    // the faces turned to the viewer, all with dashed edges.
    Face(s, PyramidBase(s, 0), kPyramidBack, true);
    Face(s, PyramidSide(s, true, -1), kPyramidBack, true);
    Face(s, PyramidSide(s, false, -1), kPyramidBack, true);
    if (!s.cutX) {
        Face(s, PyramidSide(s, true, 1), kPyramidFront, true);
    }
    if (!s.cutY) {
        Face(s, PyramidSide(s, false, 1), kPyramidFront, true);
    }
    // On the slab's top face and on cut edges the pyramid comes to the surface.
    s.canvas.DrawPolygon(Project(s, PyramidBase(s, kThickness)), kBlack);
    if (s.cutX) {
        Face(s, PyramidSection(s, true), kPyramidCut);
    }
    if (s.cutY) {
        Face(s, PyramidSection(s, false), kPyramidCut);
    }
}

void DrawArrow(RasterCanvas& canvas, Point2 tail, Point2 tip) {
    const double dir = tip.y > tail.y ? 1 : -1;
    for (int dx = -1; dx <= 1; ++dx) {
        canvas.DrawLine({tail.x + dx, tail.y}, {tip.x + dx, tip.y - dir * 10}, kRed);
    }
    const std::vector<Point2> head = {
        {tip.x, tip.y}, {tip.x - 6, tip.y - dir * 14}, {tip.x + 6, tip.y - dir * 14}};
    canvas.FillPolygon(head, kRed);
    canvas.DrawPolygon(head, kRed);
}

void DrawScene(Scene& s) {
    const double c = kColumn / 2;
    const double xMax = s.cutX ? c : kSlabHalf;
    const double yMax = s.cutY ? c : kSlabHalf;
    const Point3 slabLo{-kSlabHalf, -kSlabHalf, 0};
    const Point3 slabHi{xMax, yMax, kThickness};
    if (s.floor) {
        Box(s, {-c, -c, -kColumnLength}, {c, c, 0}, kColumnTop, kColumnFront, kColumnSide);
    }
    Box(s, slabLo, slabHi, kSlabTop, kSlabFront, kSlabSide);
    DrawPyramid(s);
    if (s.floor) {
        const Point2 top = Project(s, Point3{0, 0, kThickness});
        DrawArrow(s.canvas, {top.x, top.y - kArrowLength}, top);
    } else {
        Box(s, {-c, -c, kThickness}, {c, c, kThickness + kColumnLength}, kColumnTop, kColumnFront,
            kColumnSide);
        const Point2 bottom = Project(s, Point3{0, 0, 0});
        DrawArrow(s.canvas, {bottom.x, bottom.y + kArrowLength}, bottom);
    }
}

}  // namespace
}  // namespace zarkelon::tools

int main(int argc, char** argv) {
    using namespace zarkelon::tools;
    const std::string folder = argc > 1 ? argv[1] : ".";
    const std::array<Rgb, 256> palette = MakePalette();
    for (std::size_t i = 0; i < zarkelon::kPictureFileNames.size(); ++i) {
        RasterCanvas canvas(kWidth, kHeight, palette);
        const std::size_t group = i / 2;  // middle, edge, corner
        Scene scene{i % 2 == 0, group >= 1, group == 2, canvas};
        PlaceScene(scene);
        DrawScene(scene);
        const std::string path = folder + "/" + std::string(zarkelon::kPictureFileNames[i]);
        if (!canvas.WriteBmp(path)) {
            std::fprintf(stderr, "make_pictures: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
