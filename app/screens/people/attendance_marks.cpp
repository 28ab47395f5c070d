/*
 * Free functions that turn attendance state into colours, text and painted shapes. They keep no
 * state of their own: callers pass the painter, the theme and the spin angle. The paint functions
 * leave their pen, brush and font set on the painter, so a caller that needs the old ones has to
 * save and restore it.
 */
#include "screens/people/attendance_marks.h"

#include "screens/people/attendance_desk_rules.h"
#include "screens/people/people_tokens.h"

#include <QFontMetrics>
#include <QPainter>

namespace oz::people {
namespace {

QString attendanceStatusWord(bool checkedIn)
{
    return checkedIn ? QStringLiteral("Checked in") : QStringLiteral("Out");
}

} // namespace

// Blue, purple, green, amber go through the theme; pink and sky stay as they are.
QColor attendanceDeptColor(const QString &name, const ScreenTheme &theme)
{
    if (name == kUnassignedDepartment)
        return T(theme).slate400();
    // Adds up the UTF-16 units of the lower-cased name, so case makes no difference: "HR" and "hr"
    // both give 104 + 114 = 218, and 218 % 6 = 2 picks the third colour. Different names can share
    // one.
    int sum = 0;
    for (const QChar unit : name.toLower())
        sum += unit.unicode();
    switch (sum % 6) {
    case 0:
        return theme(0xFF2563EB);
    case 1:
        return theme(T::kPurple);
    case 2:
        return theme(0xFF10B981);
    case 3:
        return theme(T::kAmber);
    case 4:
        return QColor(0xEC4899);
    default:
        return QColor(0x0EA5E9);
    }
}

QString attendanceTime(const std::optional<DateTime> &time)
{
    return time ? time->toLocal().toQDateTime().toString(QStringLiteral("HH:mm")) : QStringLiteral("\u2013");
}

int attendanceStatusPillWidth(const QPainter &painter, bool checkedIn)
{
    // 18 before the word, for the dot, and 10 after it: a word 60 wide makes a pill of 88.
    return QFontMetrics(painter.font()).horizontalAdvance(attendanceStatusWord(checkedIn)) + 28;
}

void paintAttendanceStatusPill(QPainter &painter, int left, int centreY, bool checkedIn, const ScreenTheme &theme)
{
    const T t(theme);
    const QRect pill(left, centreY - 11, attendanceStatusPillWidth(painter, checkedIn), 22);
    painter.setPen(Qt::NoPen);
    painter.setBrush(checkedIn ? t.green50() : t.slate100());
    painter.drawRoundedRect(pill, 11, 11);
    painter.setBrush(checkedIn ? t.green() : t.slate400());
    painter.drawEllipse(QPointF(pill.left() + 11, pill.center().y() + 0.5), 3, 3);
    painter.setPen(checkedIn ? t.greenText() : t.slate500());
    painter.drawText(pill.adjusted(18, 0, 0, 0), Qt::AlignVCenter, attendanceStatusWord(checkedIn));
}

void paintCheckInOutButton(QPainter &painter, const QRect &button, bool checkedIn, bool pending, qreal spin, const ScreenTheme &theme)
{
    const T t(theme);
    painter.setPen(checkedIn ? t.slate200() : faded(t.blue(), 0.3));
    painter.setBrush(checkedIn ? t.white() : t.blue50());
    // Moving the edges in by half a pixel centres the one-pixel border on whole pixels, which
    // keeps it sharp.
    painter.drawRoundedRect(QRectF(button).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    const QColor ink = checkedIn ? t.ink3() : t.blue();
    if (pending) {
        // An open ring in the caption's colour, turning.
        QPen ring(ink, 1.6);
        ring.setCapStyle(Qt::RoundCap);
        painter.setPen(ring);
        painter.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
        // Subtracting the spin from 90 starts the ring at the top and turns it clockwise: a spin
        // of 90 starts it at three o'clock.
        painter.drawArc(QRectF(button.center().x() - 6, button.center().y() - 5.5, 12, 12), int((90 - spin) * 16), 270 * 16);
        return;
    }
    QFont font = painter.font();
    font.setWeight(QFont::DemiBold);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(button, Qt::AlignCenter, checkedIn ? QStringLiteral("Check out") : QStringLiteral("Check in"));
}

} // namespace oz::people
