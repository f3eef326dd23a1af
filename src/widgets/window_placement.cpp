// Where a dialog or window opens over the main window.
#include "widgets/window_placement.h"

#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace zarkelon {

void PlaceAtLowerEdge(QWidget& placed, const QWidget* parent) {
    if (!parent) return;
    const QWidget* window = parent->window();
    const QRect client = window->geometry();
    const QRect frame = window->frameGeometry();
    const QSize outer(placed.width() + frame.width() - client.width(),
                      placed.height() + frame.height() - client.height());
    QPoint place(client.left() + (client.width() - outer.width()) / 2,
                 client.bottom() + 1 - outer.height());
    if (const QScreen* screen = window->screen()) {
        const QRect room = screen->availableGeometry();
        place.setX(std::clamp(place.x(), room.left(),
                              std::max(room.left(), room.right() + 1 - outer.width())));
        place.setY(std::clamp(place.y(), room.top(),
                              std::max(room.top(), room.bottom() + 1 - outer.height())));
    }
    placed.move(place);
}

void PlaceBeside(QWidget& placed, const QWidget* parent) {
    if (!parent) return;
    const QWidget* window = parent->window();
    const QRect client = window->geometry();
    const QRect frame = window->frameGeometry();
    const QSize outer(placed.width() + frame.width() - client.width(),
                      placed.height() + frame.height() - client.height());
    QPoint place(frame.right() + 1, frame.top());
    if (const QScreen* screen = window->screen()) {
        const QRect room = screen->availableGeometry();
        if (place.x() + outer.width() > room.right() + 1)
            place.setX(frame.left() - outer.width() >= room.left()
                           ? frame.left() - outer.width()
                           : room.right() + 1 - outer.width());
        place.setX(std::max(place.x(), room.left()));
        place.setY(std::clamp(place.y(), room.top(),
                              std::max(room.top(), room.bottom() + 1 - outer.height())));
    }
    placed.move(place);
}

}  // namespace zarkelon
