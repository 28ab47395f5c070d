/*
 * Paints a box for an optional day and opens a calendar when the left button is released on it. A
 * picked day goes only to onPicked; the box keeps showing the old one until setDate() is called.
 * The border depends on whether the calendar is open, so the anchor is given a callback that
 * repaints the box.
 */
#include "screens/projects/picked_date_field.h"

#include "components/form_kit/calendar_anchor.h"
#include "components/form_kit/form_icon.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/projects/progress_log_rules.h"

#include <toolkit/async/clock.h>

#include <QMouseEvent>
#include <QPainter>

namespace oz {
namespace {

constexpr int kDateFieldPaddingX = 12;
constexpr int kDateFieldPaddingY = 10;
constexpr int kDateFieldIconSide = 18;

} // namespace

// The anchor is built from m_theme, not from the moved-from parameter, which relies on m_theme
// being declared before m_calendar.
PickedDateField::PickedDateField(Params params, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_params(std::move(params))
    , m_theme(std::move(theme))
    , m_calendar(new CalendarAnchor(this, m_theme, [this] { update(); }))
{
    setObjectName(QStringLiteral("pickedDateField"));
    setFont(AppFonts::ui(13, 400));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Must follow setFont(), because the hint's height is measured in the widget's font.
    setFixedHeight(sizeHint().height());
}

void PickedDateField::setDate(std::optional<QDate> date)
{
    m_date = date;
    update();
}

QString PickedDateField::text() const
{
    return m_date ? pickedDateText(*m_date) : QString();
}

QSize PickedDateField::sizeHint() const
{
    // The taller of text and icon, the padding, and 1 more at top and bottom for the border: with
    // text no taller than the icon, 18 + 20 + 2 = 40.
    return {240, std::max(fontMetrics().height(), kDateFieldIconSide) + 2 * kDateFieldPaddingY + 2};
}

void PickedDateField::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool open = m_calendar->isOpen();
    painter.setPen(QPen(m_theme(open ? colours::kPrimary : colours::kBorder), open ? 2 : 1));
    painter.setBrush(m_theme(colours::kPage));
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), radius::k8, radius::k8);
    // In a box 240 wide the icon starts at 240 - 12 - 18 = 210, and the text gets 210 - 24 = 186,
    // ending 12 short of the icon.
    const QRectF icon(width() - kDateFieldPaddingX - kDateFieldIconSide, (height() - kDateFieldIconSide) / 2.0, kDateFieldIconSide, kDateFieldIconSide);
    paintFormIcon(painter, FormIcon::Calendar, icon, m_theme(colours::kInkMuted));
    painter.setFont(font());
    painter.setPen(m_theme(m_date ? colours::kInk : colours::kInkFaint));
    painter.drawText(QRectF(kDateFieldPaddingX, 0, icon.left() - 2 * kDateFieldPaddingX, height()), Qt::AlignLeft | Qt::AlignVCenter,
                     m_date ? text() : m_params.hint);
}

void PickedDateField::mouseReleaseEvent(QMouseEvent *event)
{
    // A click while the calendar is open must not open it again.
    if (event->button() != Qt::LeftButton || m_calendar->isOpen())
        return;
    // The calendar starts on today whatever day was chosen before.
    m_calendar->open(tk::Clock::current().now().date(), [this](QDate day) {
        if (m_params.onPicked)
            m_params.onPicked(day);
    }, m_params.firstDay, m_params.lastDay);
}

} // namespace oz
