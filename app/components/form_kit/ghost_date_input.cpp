/*
 * Paints a day as text beside a calendar icon and opens a calendar for it on a click or a key.
 * After construction only setValue() changes the day shown: a picked day goes to onChanged, and
 * the caller has to pass it back for it to appear. Hover, focus and the open calendar are read
 * afresh at each paint.
 */
#include "components/form_kit/ghost_date_input.h"

#include "components/form_kit/calendar_dates.h"
#include "components/form_kit/form_icon.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace oz {
namespace {

// sizeHint() and paintEvent() share these numbers and have to agree: the text starts at 6 + 14 + 6
// = 26 from the left.
constexpr int kCalendarIconSide = 14;
constexpr int kIconGap = 6;
constexpr int kPadding = 6;

QFont displayFont()
{
    return type::field();
}

} // namespace

// m_calendar is given the member m_theme, as the parameter has been moved from by then; m_theme
// therefore has to stay declared before it.
GhostDateInput::GhostDateInput(GhostDateInputParams params, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_params(std::move(params))
    , m_theme(std::move(theme))
    , m_hover(this)
    , m_calendar(this, m_theme, [this] { update(); })
{
    setObjectName(QStringLiteral("ghostDateInput"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void GhostDateInput::setValue(std::optional<QDate> value)
{
    if (value == m_params.value)
        return;
    m_params.value = value;
    // With a Fixed policy the hint is the size, so the layout must hear that it may have changed.
    updateGeometry();
    update();
}

QString GhostDateInput::displayText() const
{
    return m_params.value ? dayFirstDateText(*m_params.value) : QStringLiteral("Set Date");
}

void GhostDateInput::toggleCalendar()
{
    if (m_calendar.isOpen()) {
        m_calendar.close();
        return;
    }
    m_calendar.open(m_params.value, [this](QDate day) {
        if (m_params.onChanged)
            m_params.onChanged(day);
    });
}

QSize GhostDateInput::sizeHint() const
{
    // Wide enough for any day, so the control keeps its size as the day changes.
    const QFontMetrics metrics(displayFont());
    const int text = std::max(metrics.horizontalAdvance(displayText()), metrics.horizontalAdvance(QStringLiteral("28 Sep 2000")));
    return {kPadding + kCalendarIconSide + kIconGap + text + kPadding, std::max(kCalendarIconSide, metrics.height()) + 8};
}

void GhostDateInput::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool open = m_calendar.isOpen();
    const QColor ink = m_theme(colours::kInk);
    if (open || m_hover.isOn()) {
        painter.setPen(Qt::NoPen);
        // An open calendar outweighs hovering, as its fill is the stronger one.
        painter.setBrush(faded(ink, open ? 0.08 : 0.05));
        painter.drawRoundedRect(QRectF(rect()), 6, 6);
    }
    if (hasFocus()) {
        painter.setPen(QPen(faded(m_theme(colours::kPrimary), 0.6), 1.5));
        painter.setBrush(Qt::NoBrush);
        // The pen is 1.5 wide and centred on its path, so the path is moved in by half of that to
        // keep the whole ring inside the widget.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), 6, 6);
    }
    // Without a day the icon stays strong; with one it is faint until the control is hovered or
    // open.
    const bool strongIcon = m_hover.isOn() || open || !m_params.value;
    const QRectF icon(kPadding, (height() - kCalendarIconSide) / 2.0, kCalendarIconSide, kCalendarIconSide);
    paintFormIcon(painter, FormIcon::Calendar, icon, faded(ink, strongIcon ? 0.6 : 0.3));
    painter.setFont(displayFont());
    painter.setPen(m_theme(colours::kInkSoft));
    painter.drawText(QRectF(icon.right() + kIconGap, 0, width() - icon.right() - kIconGap, height()),
                     Qt::AlignVCenter | Qt::AlignLeft, displayText());
}

void GhostDateInput::mouseReleaseEvent(QMouseEvent *event)
{
    // A press dragged off the control and released elsewhere does not count as a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        toggleCalendar();
    QWidget::mouseReleaseEvent(event);
}

void GhostDateInput::keyPressEvent(QKeyEvent *event)
{
    // The calendar is asked first, so that a key it has used does not also toggle it.
    if (m_calendar.handleKey(event->key()))
        return;
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        toggleCalendar();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace oz
