/*
 * Turns wheel and mouse events on a scroll area's viewport into a pull between 0 and kTrigger, and
 * draws the indicator that shows it. The event filter feeds the wheel to pullBy and a drag to
 * setPull, which keeps value, place and visibility together. A wheel pull refreshes as soon as it
 * is full, a drag only when the button is let go. Both ways, like the key, end in refresh(), which
 * clears the pull before it calls the owner.
 */
#include "components/pull_to_refresh.h"

#include "core/theme/theme_tokens.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QShortcut>
#include <QWheelEvent>

namespace oz {

namespace {
constexpr int kIndicatorSide = 36;
// A drag moves the indicator half as far as the pointer, as a pull against a spring.
constexpr qreal kDragResistance = 0.5;
} // namespace

PullToRefresh::PullToRefresh(QAbstractScrollArea *area, std::function<void()> onRefresh, QColor colour, ScreenTheme theme)
    : QWidget(area), m_area(area), m_viewport(area->viewport()), m_onRefresh(std::move(onRefresh)), m_colour(std::move(colour)), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("pullToRefresh"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(kIndicatorSide + 8, kIndicatorSide + 8);
    hide();
    m_viewport->installEventFilter(this);
    m_key = new QShortcut(QKeySequence::Refresh, area, this, [this] { refresh(); }, Qt::WindowShortcut);
    m_key->setObjectName(QStringLiteral("pullToRefreshKey"));
    m_settle.setSingleShot(true);
    m_settle.setInterval(std::chrono::milliseconds(kSettleMs));
    connect(&m_settle, &tk::Timer::timeout, this, [this] { setPull(0); });
}

PullToRefresh::~PullToRefresh()
{
    // A key left on the area would call this indicator after it has gone, and a second
    // indicator's key on the same area would then be ambiguous and never fire.
    delete m_key.data();
}

bool PullToRefresh::atTop() const
{
    const QScrollBar *bar = m_area->verticalScrollBar();
    // Content that fits leaves the bar at its minimum, so such an area counts as being at its top.
    return bar->value() <= bar->minimum();
}

bool PullToRefresh::insideNestedArea(const QPoint &position) const
{
    for (const QWidget *widget = m_viewport->childAt(position); widget && widget != m_viewport; widget = widget->parentWidget())
        if (qobject_cast<const QAbstractScrollArea *>(widget))
            return true;
    return false;
}

void PullToRefresh::pullBy(qreal up)
{
    setPull(m_pull + up);
    if (m_pull >= kTrigger)
        refresh();
    else
        m_settle.start();
}

void PullToRefresh::refresh()
{
    // All pull state is cleared before the callback, so a callback that reads pull() finds 0 and
    // the release of a drag still in progress does nothing.
    m_settle.stop();
    m_dragStart.reset();
    setPull(0);
    if (m_onRefresh)
        m_onRefresh();
}

void PullToRefresh::setPull(qreal pull)
{
    m_pull = std::clamp(pull, 0.0, qreal(kTrigger));
    setVisible(m_pull > 0);
    if (m_pull > 0) {
        // The indicator slides in from above the area: at 44 points high, a pull of 40 puts its
        // top at -16, and a full pull of 80 puts it at 12.
        const qreal top = -height() + (height() + 12) * (m_pull / kTrigger);
        move((m_area->width() - width()) / 2, qRound(top));
        // The viewport is a sibling inside the area and would otherwise cover the indicator.
        raise();
    }
    update();
}

void PullToRefresh::release()
{
    if (m_pull >= kTrigger)
        refresh();
    else
        setPull(0);
}

bool PullToRefresh::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_viewport)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Wheel: {
        const auto *wheel = static_cast<QWheelEvent *>(event);
        if (insideNestedArea(wheel->position().toPoint()))
            return false;
        // Pixel deltas are used as they come; otherwise one notch of 120 gives 40 points, so two
        // notches reach the trigger.
        const qreal up = !wheel->pixelDelta().isNull() ? wheel->pixelDelta().y() : wheel->angleDelta().y() / 120.0 * kPullPerNotch;
        if (up <= 0 || !atTop()) {
            if (m_pull > 0)
                setPull(0);
            return false;
        }
        // Returning true keeps the wheel from the area, which would otherwise handle the same
        // movement too.
        pullBy(up);
        return true;
    }
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && atTop())
            m_dragStart = mouse->position().y();
        return false;
    }
    case QEvent::MouseMove:
        if (m_dragStart)
            setPull((static_cast<QMouseEvent *>(event)->position().y() - *m_dragStart) * kDragResistance);
        return false;
    case QEvent::MouseButtonRelease:
        if (m_dragStart) {
            m_dragStart.reset();
            release();
        }
        return false;
    default:
        return false;
    }
}

void PullToRefresh::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF disc(4, 3, kIndicatorSide, kIndicatorSide);
    painter.setPen(Qt::NoPen);
    painter.setBrush(faded(QColor::fromRgba(colours::kShadow), 0.12));
    painter.drawEllipse(disc.translated(0, 1.5));
    painter.setBrush(m_theme(colours::kSurface));
    painter.drawEllipse(disc);
    // The arc fills as the pull nears the trigger.
    const qreal share = m_pull / kTrigger;
    painter.setPen(QPen(faded(m_colour, 0.35 + 0.65 * share), 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // The arc starts at twelve o'clock and grows clockwise: half a pull draws 150 degrees, a full
    // one 300.
    painter.drawArc(disc.adjusted(10, 10, -10, -10), 90 * 16, -int(300 * 16 * share));
}

} // namespace oz
