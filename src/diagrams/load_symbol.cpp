// The symbol that shows the directions of F, Mz and My at the load point.
#include "diagrams/load_symbol.h"

namespace zarkelon {

namespace {

struct Offset {
    int dx = 0;
    int dy = 0;
};

// The parts of the symbol that differ between a floor slab and a foundation mat, as page
// offsets from the load point.
struct SymbolForm {
    int mzDirection;  // +1: the Mz arrow points down the page
    int myDirection;  // +1: the My arrow points to the right
    Offset mzLabel;
    Offset myLabel;
};

constexpr SymbolForm kFloorForm{+1, -1, {-28, 25}, {-40, -25}};
constexpr SymbolForm kMatForm{-1, +1, {-28, -40}, {28, -25}};

class SymbolPlacer {
public:
    SymbolPlacer(const PlanCanvas& canvas, double px, double py)
        : canvas_(canvas), x_(canvas.X(px)), y_(canvas.Y(py)) {}
    DevicePoint operator()(int dx, int dy) const {
        return {x_ + canvas_.OffsetX(dx), y_ + canvas_.OffsetY(dy)};
    }
    DevicePoint operator()(Offset o) const { return (*this)(o.dx, o.dy); }

private:
    const PlanCanvas& canvas_;
    double x_;
    double y_;
};

void DrawCentreMark(PlanCanvas& canvas, const SymbolPlacer& at, bool floorSlab) {
    if (floorSlab) {
        canvas.UsePen(PlanPen::MediumLoad);
        canvas.Line(at(-7, -7), at(7, 7));
        canvas.Line(at(7, -7), at(-7, 7));
    } else {
        canvas.UsePen(PlanPen::HeavyLoad);
        canvas.Ellipse(at(-2, -2), at(2, 2));
    }
}

}  // namespace

void DrawLoadSymbol(PlanCanvas& canvas, double px, double py, SlabKind slabKind) {
    const bool floorSlab = IsFloorSlab(slabKind);
    const SymbolForm& form = floorSlab ? kFloorForm : kMatForm;
    const SymbolPlacer at(canvas, px, py);
    const int mz = form.mzDirection;
    const int my = form.myDirection;

    canvas.SetTextColor(kLoadRed);
    canvas.UsePen(PlanPen::LightLoad);
    canvas.Ellipse(at(-10, -10), at(10, 10));
    DrawCentreMark(canvas, at, floorSlab);
    canvas.Text(at(7, -24), "F");

    canvas.UsePen(PlanPen::HeavyLoad);
    canvas.Line(at(0, 0), at(0, 30 * mz));
    canvas.UsePen(PlanPen::LightLoad);
    canvas.UseBrush(kLoadRed);
    canvas.Polygon({at(-6, 30 * mz), at(6, 30 * mz), at(0, 40 * mz)});
    canvas.Text(at(form.mzLabel), "Mz");

    canvas.UsePen(PlanPen::HeavyLoad);
    canvas.Line(at(0, 0), at(30 * my, 0));
    canvas.UsePen(PlanPen::LightLoad);
    canvas.Polygon({at(30 * my, 6), at(30 * my, -6), at(40 * my, 0)});
    canvas.Text(at(form.myLabel), "My");
}

}  // namespace zarkelon
