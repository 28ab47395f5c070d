/*
 * Paints from two stored flags and a spin angle. render stores the flags and hands pending to the
 * spin, the spin's changed signal asks for a repaint, and paintEvent draws with the angle of that
 * moment.
 */
#include "screens/people/check_in_out_button.h"

#include "core/theme/app_fonts.h"
#include "screens/people/attendance_marks.h"
#include "screens/people/attendance_spin.h"

#include <QPainter>

namespace oz::people {

CheckInOutButton::CheckInOutButton(ScreenTheme theme, QWidget *parent)
    : QAbstractButton(parent), m_theme(std::move(theme)), m_spin(new AttendanceSpin(this))
{
    setObjectName(QStringLiteral("checkInOutButton"));
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
    setFont(AppFonts::ui(12.5, 600));
    connect(m_spin, &AttendanceSpin::changed, this, qOverload<>(&QWidget::update));
}

void CheckInOutButton::render(bool checkedIn, bool pending)
{
    m_checkedIn = checkedIn;
    m_pending = pending;
    // The painting takes the flags and not this text, which still names the button to assistive
    // tools.
    setText(checkedIn ? QStringLiteral("Check out") : QStringLiteral("Check in"));
    // A disabled button drops the clicks a running request would double.
    setEnabled(!pending);
    m_spin->setRunning(pending);
    update();
}

void CheckInOutButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font());
    paintCheckInOutButton(painter, rect(), m_checkedIn, m_pending, m_spin->angle(), m_theme);
}

} // namespace oz::people
