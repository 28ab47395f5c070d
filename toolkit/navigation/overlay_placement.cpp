/*
 * Builds the functions that turn an overlay and an entry into the entry's rectangle. They capture
 * only their settings and read both widgets when called, so the same placement gives a fresh
 * answer after a resize.
 */
#include "toolkit/navigation/overlay_placement.h"

#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace tk::placement {

namespace {

QSize boundedHint(const QWidget &entry, const QSize &room)
{
    const QSize hint = entry.sizeHint().expandedTo(entry.minimumSizeHint());
    // A hint of 400x100 in a room of 300x500 gives 300x100 here, and the height is then asked for
    // again at width 300.
    QSize size = hint.boundedTo(room).expandedTo(QSize(0, 0));
    // Narrower than it asked for, wrapped text takes more lines: its height at the width it gets.
    if (size.width() < hint.width() && entry.hasHeightForWidth())
        size.setHeight(std::clamp(entry.heightForWidth(size.width()), 0, std::max(0, room.height())));
    return size;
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
        // QRect::bottom() is top + height - 1, hence the + 1: a 200 high sheet in a 600 high area
        // starts at 599 - 200 + 1 = 400.
        return QRect(area.left(), area.bottom() - height + 1, area.width(), height);
    };
}

} // namespace tk::placement
