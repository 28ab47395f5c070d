/*
 * Stacks a grip over the given content and turns mouse events on the grip into movement of the
 * whole sheet. The grip only paints itself; the sheet watches it through an event filter, which
 * keeps the drag's state from press to release. A release either calls the dismissed callback,
 * with the sheet still where it was dropped, or puts the sheet back. Closing is left to the
 * callback: nothing here hides or deletes the sheet.
 */
#include "screens/task_panel/draggable_sheet.h"

#include "core/theme/theme_tokens.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>

namespace oz {
namespace {

constexpr int kDraggableSheetRadius = radius::k16;
constexpr QSize kSheetGrip{36, 5};

// The grip the user takes the sheet by.
class SheetHandle final : public QWidget
{
public:
    explicit SheetHandle(ScreenTheme theme) : m_theme(std::move(theme))
    {
        setObjectName(QStringLiteral("sheetDragHandle"));
        setFixedHeight(DraggableSheet::kHandleStrip);
        setCursor(Qt::OpenHandCursor);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_theme(colours::kBorderStrong));
        const QRectF grip(QPointF((width() - kSheetGrip.width()) / 2.0, (height() - kSheetGrip.height()) / 2.0), kSheetGrip);
        painter.drawRoundedRect(grip, kSheetGrip.height() / 2.0, kSheetGrip.height() / 2.0);
    }

private:
    ScreenTheme m_theme;
};

} // namespace

// Members are initialised in the order the class declares them, m_handle before m_theme, so the
// grip copies the theme before it is moved from. Keep that order. The layout makes the grip and
// the content children of the sheet, which then owns them.
DraggableSheet::DraggableSheet(QWidget *content, std::function<void()> dismissed, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_handle(new SheetHandle(theme))
    , m_dismissed(std::move(dismissed))
    , m_theme(std::move(theme))
    , m_ground(colours::kSurface)
{
    setObjectName(QStringLiteral("draggableSheet"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_handle);
    column->addWidget(content);
    m_handle->installEventFilter(this);
}

QSize DraggableSheet::sizeHint() const
{
    const int width = parentWidget() ? parentWidget()->width() : QWidget::sizeHint().width();
    // Negative when nothing in the layout trades height for width; the plain size hint's height
    // then stands in.
    const int height = heightForWidth(width);
    return {width, height > 0 ? height : QWidget::sizeHint().height()};
}

void DraggableSheet::setGround(QRgb ground)
{
    m_ground = ground;
    update();
}

void DraggableSheet::setDraggable(bool draggable)
{
    m_draggable = draggable;
    m_handle->setCursor(draggable ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

void DraggableSheet::dragTo(int offset)
{
    // Works by difference, so the sheet keeps whatever position its host gave it. From an offset
    // of 50, a call with 30 moves it up by 20; a negative offset counts as 0, so it never rises
    // above its start.
    const int by = std::max(0, offset) - m_offset;
    m_offset += by;
    move(x(), y() + by);
}

bool DraggableSheet::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_handle)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (!m_draggable)
            return true;
        m_dragging = true;
        // Global, because the grip moves with the sheet: a position local to it would shift with
        // every step of the drag.
        m_pressY = static_cast<QMouseEvent *>(event)->globalPosition().toPoint().y();
        m_handle->setCursor(Qt::ClosedHandCursor);
        return true;
    case QEvent::MouseMove:
        if (m_dragging)
            dragTo(static_cast<QMouseEvent *>(event)->globalPosition().toPoint().y() - m_pressY);
        return m_dragging;
    case QEvent::MouseButtonRelease: {
        if (!m_dragging)
            return false;
        m_dragging = false;
        m_handle->setCursor(m_draggable ? Qt::OpenHandCursor : Qt::ArrowCursor);
        // The smaller distance decides: a sheet 300 high closes from 80, one 180 high from 60. The
        // drag's state is settled before the callback runs, and no member is read after it.
        const bool farEnough = m_offset >= std::min(kDismissDistance, height() / 3);
        if (farEnough && m_dismissed)
            m_dismissed();
        else
            dragTo(0);
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void DraggableSheet::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Rounded at the top only: the bottom edge lies on the window's.
    QPainterPath ground;
    // The area reaches one radius below the widget, so the lower round corners fall outside the
    // clip and the bottom edge stays square.
    const QRectF area = QRectF(rect()).adjusted(0, 0, 0, kDraggableSheetRadius);
    ground.addRoundedRect(area, kDraggableSheetRadius, kDraggableSheetRadius);
    painter.setClipRect(rect());
    painter.fillPath(ground, m_theme(m_ground));
}

} // namespace oz
