#pragma once
// The outlined icons a toast can carry, drawn with the painter so they scale with the card.
#include <QColor>
#include <QRectF>

class QPainter;

namespace oz {

enum class ToastIcon {
    tickCircle, exclamationCircle, warningTriangle, infoCircle, deleteForever,
    // The task list's notices of a realtime change: a stage, an assignee added or removed.
    swapArrows, personAdd, personRemove,
    // A task created: a clipboard with a plus.
    addTask,
    // Stock received.
    addCircle,
    // A client company deactivated: a cross in a circle.
    cancelCircle,
    // A member's role changed: a shield.
    shield,
};

void paintToastIcon(QPainter &painter, ToastIcon icon, const QRectF &box, const QColor &color);

} // namespace oz
