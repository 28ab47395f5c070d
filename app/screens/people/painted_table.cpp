/*
 * Sets up a table view for fixed-height painted rows and tells the subclass when widths may have
 * changed. Resizing the table and the window watch both end in widthsChanged; a subclass that
 * finds its columns altered calls repaintColumns.
 */
#include "screens/people/painted_table.h"

#include "components/slim_scroll_area.h"
#include "screens/people/people_tokens.h"
#include "screens/people/window_watch.h"

#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

namespace oz::people {

PaintedTable::PaintedTable(const QString &objectName, int rowHeight, ScreenTheme theme, QWidget *parent)
    : QTableView(parent), m_theme(std::move(theme))
{
    setObjectName(objectName);
    // One painted row per record: a fixed height keeps thousands of rows cheap to lay out.
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    setShowGrid(false);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // One scroll step is half a row, so rows 52 high move by 26.
    verticalScrollBar()->setSingleStep(rowHeight / 2);
    setFrameShape(QFrame::NoFrame);
    viewport()->setCursor(Qt::PointingHandCursor);
    keepSlimScrollBar(this, m_theme);
    // widthsChanged is pure virtual in this class, so it must not run before the subclass is
    // built; a subclass sets its first columns itself.
    new WindowWatch(this, [this] { widthsChanged(); });
}

std::optional<QRect> PaintedTable::rowBand(int row) const
{
    // Column 0 supplies just the top and height; the band's width comes from the viewport. Without
    // a model the index is invalid, and so is its rectangle.
    const QRect rowRect = visualRect(model() ? model()->index(row, 0) : QModelIndex());
    if (!rowRect.isValid())
        return std::nullopt;
    return QRect(0, rowRect.top(), viewport()->width(), rowRect.height());
}

void PaintedTable::repaintColumns()
{
    // A header view is itself a scroll area, so the repaint has to be asked of its viewport.
    horizontalHeader()->viewport()->update();
    viewport()->update();
}

void PaintedTable::paintEvent(QPaintEvent *event)
{
    {
        // The white goes down first and the rows are painted over it. The inner scope ends this
        // painter before QTableView opens its own on the same viewport, as Qt allows one active
        // painter per device.
        QPainter painter(viewport());
        painter.fillRect(event->rect(), T(m_theme).white());
    }
    QTableView::paintEvent(event);
}

void PaintedTable::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    widthsChanged();
}

} // namespace oz::people
