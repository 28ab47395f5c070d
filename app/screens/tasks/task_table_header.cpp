/*
 * Keeps a strip of child handles aligned with painted column captions. The stored inputs drive
 * both: painting and handle placement each walk the slot widths from minus the scroll offset, so
 * the two walks must stay in step. A changed slot list or compact flag rebuilds the handles, while
 * new widths or a new offset just move them. A drag goes out through the callbacks as small
 * deltas, and the bar shifts when the owner renders the resulting widths.
 */
#include "screens/tasks/task_table_header.h"

#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QMouseEvent>
#include <QPainter>

namespace oz {
namespace {

// Equal to TaskTable::kHeaderHeight but declared separately, so the two have to change together.
constexpr int kHeaderHeight = 36;
constexpr int kHandleWidth = 8;
constexpr int kHandleHeight = 20;

} // namespace

TaskTableHeader::TaskTableHeader(ScreenTheme theme, QWidget *parent) : QWidget(parent), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("taskTableHeader"));
    setFixedHeight(kHeaderHeight);
}

void TaskTableHeader::render(Inputs inputs)
{
    // Widths are left out of this test on purpose: a drag changes them with every move, and a
    // rebuild then would replace the handle under the pointer. It has to run before the move below
    // overwrites the old inputs.
    const bool sameHandles = inputs.compact == m_inputs.compact && inputs.columns.slotList == m_inputs.columns.slotList;
    m_inputs = std::move(inputs);
    if (!sameHandles) {
        for (TaskResizeHandle *handle : m_handles)
            // A handle being dragged stays until its release; it is the one under the pointer.
            handle->deleteLater();
        m_handles.clear();
        if (!m_inputs.compact)
            for (const ColumnSlot &slot : m_inputs.columns.slotList)
                if (slot.type == SlotType::resizeGap && slot.columnId) {
                    auto *handle = new TaskResizeHandle(*slot.columnId, m_theme, this);
                    // A child added to a parent that is already on screen stays hidden until it is
                    // shown.
                    handle->show();
                    m_handles.push_back(handle);
                }
    }
    // Kept handles get the callbacks too, since each render may bring new ones even when the slots
    // are the same.
    for (TaskResizeHandle *handle : m_handles) {
        handle->onResize = m_inputs.onResize;
        handle->onResizeEnd = m_inputs.onResizeEnd;
    }
    placeHandles();
    update();
}

void TaskTableHeader::setOffset(int offset)
{
    m_offset = offset;
    placeHandles();
    update();
}

// Handles were made in slot order, so the next unused one belongs to the next gap. A gap 16 wide
// starting at x 200 puts its handle at 200 + (16 - 8) / 2 = 204, and at y (36 - 1 - 20) / 2 = 7,
// centred above the bottom line. In compact mode there are no handles and the size check skips
// every gap. slotList must be at least as long as widths.
void TaskTableHeader::placeHandles()
{
    qreal x = -m_offset;
    std::size_t next = 0;
    for (std::size_t i = 0; i < m_inputs.columns.widths.size(); ++i) {
        const ColumnSlot &slot = m_inputs.columns.slotList[i];
        if (slot.type == SlotType::resizeGap && next < m_handles.size())
            m_handles[next++]->setGeometry(int(x + (m_inputs.columns.widths[i] - kHandleWidth) / 2), (kHeaderHeight - 1 - kHandleHeight) / 2,
                                           kHandleWidth, kHandleHeight);
        x += m_inputs.columns.widths[i];
    }
}

void TaskTableHeader::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_theme(colours::kSurface));
    painter.fillRect(QRect(0, kHeaderHeight - 1, width(), 1), m_theme(colours::kBorder));
    QFont font = AppFonts::ui(10.5, 700);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    painter.setFont(font);
    qreal x = -m_offset;
    for (std::size_t i = 0; i < m_inputs.columns.widths.size(); ++i) {
        const ColumnSlot &slot = m_inputs.columns.slotList[i];
        const qreal width = m_inputs.columns.widths[i];
        if (slot.type == SlotType::column && slot.columnId) {
            const TaskColumn *column = taskColumns::find(*slot.columnId);
            // Eight points are kept free on both sides: a column 120 wide at x 0 has its caption
            // between 8 and 112, and a longer one is elided.
            const QRectF cell(x + 8, 0, width - 16, kHeaderHeight - 1);
            painter.setPen(m_theme(0xFF94A3B8));
            painter.drawText(cell, Qt::AlignVCenter | Qt::AlignLeft,
                             QFontMetrics(font).elidedText(column ? column->header : QString(), Qt::ElideRight, int(cell.width())));
            // The divider runs from y 10 to 25, which leaves 10 points above it and 10 below it
            // before the bottom line.
            painter.fillRect(QRectF(x + width - 1, 10, 1, kHeaderHeight - 21), m_theme(0xFFEDF0F3));
        }
        x += width;
    }
}

TaskResizeHandle::TaskResizeHandle(QString columnId, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_columnId(std::move(columnId)), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("taskResizeHandle"));
    setCursor(Qt::SplitHCursor);
}

void TaskResizeHandle::enterEvent(QEnterEvent *)
{
    m_hovered = true;
    update();
}

void TaskResizeHandle::leaveEvent(QEvent *)
{
    m_hovered = false;
    update();
}

void TaskResizeHandle::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    // Global coordinates, because the handle itself moves as its column is resized and a local
    // position would shift with it.
    m_lastX = event->globalPosition().x();
    update();
}

// Reports the distance since the previous move, not since the press: a press at 300 followed by
// moves to 304 and 303 gives 4, then -1. The receiver has to add them up.
void TaskResizeHandle::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return;
    const qreal x = event->globalPosition().x();
    const qreal delta = x - m_lastX;
    m_lastX = x;
    // Called through copies: the width change renders the header again, which hands every
    // handle its callbacks anew while this one is still running.
    if (const auto resize = onResize; delta != 0 && resize)
        resize(QString(m_columnId), delta);
}

void TaskResizeHandle::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_dragging || event->button() != Qt::LeftButton)
        return;
    // Cleared before the callback, so isDragging() is already false for whatever onResizeEnd runs.
    m_dragging = false;
    update();
    if (const auto end = onResizeEnd)
        end();
}

void TaskResizeHandle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Only the bar changes size; the widget keeps its full width, so the area that takes the
    // pointer is wider than the line drawn.
    const qreal barWidth = m_dragging ? 2 : m_hovered ? 1.5 : 1;
    const qreal barHeight = m_dragging ? kHandleHeight : 12;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF((width() - barWidth) / 2, (height() - barHeight) / 2, barWidth, barHeight),
                     m_theme(m_dragging ? 0xFF2563EB : m_hovered ? 0xFF94A3B8 : 0xFFCBD5E1));
}

} // namespace oz
