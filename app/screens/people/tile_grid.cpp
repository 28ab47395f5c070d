#include "screens/people/tile_grid.h"

#include "components/slim_scroll_area.h"
#include "screens/people/painted_frames.h"

#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>

#include <cmath>

namespace oz::people {

TileGrid::TileGrid(const QString &objectName, TileGridShape shape, const ScreenTheme &theme, QWidget *parent)
    : QListView(parent), m_shape(shape)
{
    setObjectName(objectName);
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    setSpacing(0);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalScrollBar()->setSingleStep(30);
    setFrameShape(QFrame::NoFrame);
    // The cells start at the viewport's edge, each holding half a gap round its card.
    const int margin = m_shape.edge - kCardGap / 2;
    setViewportMargins(margin, margin, margin, margin);
    viewport()->setCursor(Qt::PointingHandCursor);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    keepSlimScrollBar(this, theme);
}

void TileGrid::layOutTiles()
{
    // The list lays its lines out in the viewport less the room of a bar that may come, so the
    // cards stay where they are when it does.
    const int bar = verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded
                        ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar())
                        : 0;
    const int width = std::max(1, maximumViewportSize().width() - bar);
    const int cellLimit = m_shape.maxTileWidth + kCardGap;
    m_columns = std::max(1, int(std::ceil(double(width) / cellLimit)));
    // The list wraps a line whose cells reach its last pixel: one pixel is left over.
    const QSize cell((width - 1) / m_columns, m_shape.tileHeight + kCardGap);
    if (cell != gridSize())
        setGridSize(cell);
}

void TileGrid::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    layOutTiles();
}

bool TileGrid::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::Resize)
        layOutTiles();
    return QListView::viewportEvent(event);
}

} // namespace oz::people
