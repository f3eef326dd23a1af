// A surface seen through a DiagramTransform: maps page positions to device pixels, cuts them
// to integers only when they reach the device, and puts back the entry pen and brush.
#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include "diagrams/diagram_conventions.h"
#include "surface/surface.h"

namespace zarkelon {

// A device position still in floating point.
struct DevicePoint {
    double x = 0;
    double y = 0;
};

// Truncation toward zero, as every coordinate reaches the device. Values that do not fit an
// int (infinite or undefined extents) are clamped so that drawing never fails.
int ToDevice(double v);

// Borrows the surface for one diagram. The first pen and brush it selects remember what the
// surface had on entry; the destructor selects those back (pen first, then brush).
class PlanCanvas {
public:
    PlanCanvas(Surface& surface, const DiagramTransform& transform);
    ~PlanCanvas();
    PlanCanvas(const PlanCanvas&) = delete;
    PlanCanvas& operator=(const PlanCanvas&) = delete;

    // Device position of a page position.
    double X(double pageX) const;
    double Y(double pageY) const;
    DevicePoint At(double pageX, double pageY) const { return {X(pageX), Y(pageY)}; }
    // A fixed gap in page units (the dimension lines' 3 units): scaled, kept fractional.
    double GapX(double units) const;
    double GapY(double units) const;
    // A fixed offset of the load symbol or of a label: scaled and cut to whole pixels.
    double OffsetX(double units) const;
    double OffsetY(double units) const;

    void UsePen(PlanPen which);
    void UseBrush(Rgb colour);
    void SetTextColor(Rgb colour) { surface_.SetTextColor(colour); }
    void SetTextAlign(TextAlign align) { surface_.SetTextAlign(align); }
    void SetBkMode(BkMode mode) { surface_.SetBkMode(mode); }

    // Drawing in device positions.
    void Rectangle(DevicePoint topLeft, DevicePoint bottomRight);
    void Ellipse(DevicePoint topLeft, DevicePoint bottomRight);
    void Polygon(std::initializer_list<DevicePoint> points);
    void MoveTo(DevicePoint p);
    void LineTo(DevicePoint p);
    void Line(DevicePoint from, DevicePoint to);
    void Text(DevicePoint p, std::string_view text);

private:
    Surface& surface_;
    DiagramTransform transform_;
    std::optional<Pen> entryPen_;
    std::optional<Brush> entryBrush_;
};

}  // namespace zarkelon
