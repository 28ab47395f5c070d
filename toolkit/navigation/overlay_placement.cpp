#include "toolkit/navigation/overlay_placement.h"

#include <QPointer>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace tk::placement {

namespace {

QSize boundedHint(const QWidget &entry, const QSize &room)
{
    const QSize hint = entry.sizeHint().expandedTo(entry.minimumSizeHint());
    QSize size = hint.boundedTo(room).expandedTo(QSize(0, 0));
    // Narrower than it asked for, wrapped text takes more lines: its height at the width it gets.
    if (size.width() < hint.width() && entry.hasHeightForWidth())
        size.setHeight(std::clamp(entry.heightForWidth(size.width()), 0, std::max(0, room.height())));
    return size;
}

// Moves rect inside area as far as it fits.
QRect keptInside(QRect rect, const QRect &area)
{
    rect.moveLeft(std::clamp(rect.left(), area.left(), std::max(area.left(), area.right() - rect.width() + 1)));
    rect.moveTop(std::clamp(rect.top(), area.top(), std::max(area.top(), area.bottom() - rect.height() + 1)));
    return rect;
}

} // namespace

OverlayPlacement fill()
{
    return [](const QWidget &overlay, const QWidget &) { return overlay.rect(); };
}

OverlayPlacement centered(QMargins margins)
{
    return aligned(Qt::AlignCenter, margins);
}

OverlayPlacement aligned(Qt::Alignment alignment, QMargins margins)
{
    return [alignment, margins](const QWidget &overlay, const QWidget &entry) {
        const QRect area = overlay.rect().marginsRemoved(margins);
        const QSize size = boundedHint(entry, area.size());
        return QStyle::alignedRect(Qt::LeftToRight, alignment, size, area);
    };
}

OverlayPlacement bottomSheet()
{
    return [](const QWidget &overlay, const QWidget &entry) {
        const QRect area = overlay.rect();
        const int height = std::min(entry.sizeHint().height(), area.height());
        return QRect(area.left(), area.bottom() - height + 1, area.width(), height);
    };
}

OverlayPlacement anchoredTo(QWidget *anchor, int gap)
{
    return [anchor = QPointer<QWidget>(anchor), gap](const QWidget &overlay, const QWidget &entry) {
        if (!anchor)
            return entry.geometry();
        const QRect area = overlay.rect();
        const QRect target(overlay.mapFromGlobal(anchor->mapToGlobal(QPoint(0, 0))), anchor->size());
        const QSize size = boundedHint(entry, area.size());
        QRect below(QPoint(target.left(), target.bottom() + 1 + gap), size);
        if (below.bottom() > area.bottom() && target.top() - gap - size.height() >= area.top())
            below.moveBottom(target.top() - 1 - gap);
        return keptInside(below, area);
    };
}

} // namespace tk::placement
