// A small drafting kit for the geometry pictures: section, edges, contour, axes, dimensions.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <initializer_list>

namespace zarkelon {

// Which point of a label's text box its anchor is.
enum class LabelAnchor { Centre, LeftMiddle, RightMiddle };

// Draws onto a white image. Axis-parallel lines are drawn without smoothing so that they stay
// one pixel sharp; `smooth` turns smoothing on for the round and slanted parts and the labels.
// A 16-colour picture passes smooth = false and then uses only the standard 16 colours.
class GeometrySketch {
public:
    GeometrySketch(QImage& image, bool smooth);

    // Moves everything drawn afterwards by whole pixels.
    void Offset(int dx, int dy) { painter_.translate(dx, dy); }
    // The column section: grey, outlined in black.
    void Column(const QRect& section);
    // A slab edge as a heavy black line.
    void Edge(QPoint from, QPoint to);
    // The design contour: a dashed black polyline.
    void Contour(std::initializer_list<QPoint> points);
    // A centre line or a line of action: thin black dash-dot.
    void Axis(QPoint from, QPoint to);
    // A thin extension line in the dimension colour.
    void Extension(QPoint from, QPoint to);
    // A dimension line with arrowheads at both ends pointing at from and to.
    void Dimension(QPoint from, QPoint to);
    // The force F seen along its line: a red ring with a cross in it.
    void Force(QPoint centre, int radius);
    // A label in black, or in red when `red`.
    void Label(QPoint anchor, const char* text, LabelAnchor where, bool red = false);

private:
    void Arrowhead(QPointF tip, QPointF towards);

    QPainter painter_;
    bool smooth_;
    QColor dimension_;
    QColor force_;
};

}  // namespace zarkelon
