/*
 * Paints a fixed-size strip of day cells whose horizontal positions come from the same measures
 * that place the timeline's blocks, so a date stands over the blocks of that day. A paint asks
 * todayColumn() once, then goes through the days from left to right, laying the fill first and the
 * texts over it. The first day is set at construction, and the date of today is not stored.
 */
#include "screens/projects/timeline_day_header.h"

#include "core/theme/theme_tokens.h"
#include "screens/projects/timeline_geometry.h"

#include <toolkit/async/clock.h>

#include <QLocale>
#include <QPainter>

namespace oz {
namespace {

constexpr QRgb kTodayFill = 0xFFEFF6FF;
constexpr QRgb kTodayInk = 0xFF2563EB;
constexpr QRgb kWeekendFill = 0xFFFDFDFD;

} // namespace

TimelineDayHeader::TimelineDayHeader(QDate firstDay, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_firstDay(firstDay), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("timelineDayHeader"));
    setFixedSize(timeline::kChartWidth, timeline::kDayHeaderHeight);
}

std::optional<int> TimelineDayHeader::todayColumn() const
{
    // The time is made local before its date is taken, so the day changes at local midnight. With
    // a first day of 10 March, 9 March gives -1 and no column, while 8 April gives 29, the last
    // one.
    const qint64 column = m_firstDay.daysTo(tk::Clock::current().now().toLocalTime().date());
    if (column < 0 || column >= timeline::kDayCount)
        return std::nullopt;
    return int(column);
}

void TimelineDayHeader::paintEvent(QPaintEvent *)
{
    using namespace timeline;
    QPainter painter(this);
    painter.fillRect(rect(), m_theme(colours::kSurface));
    const std::optional<int> today = todayColumn();
    const QLocale locale;
    painter.setFont(type::badge());
    painter.setPen(m_theme(colours::kInkMuted));
    painter.drawText(QRectF(16, 0, kNameColumnWidth - 16, height()), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("TASK NAME"));
    for (int day = 0; day < kDayCount; ++day) {
        const QDate date = m_firstDay.addDays(day);
        const QRectF cell(kNameColumnWidth + kDayWidth * day, 0, kDayWidth, height());
        // An empty optional equals no number, so nothing is marked when today is off the chart.
        // Today is tested before the weekend, so a Saturday that is today turns blue.
        const bool isToday = today == day;
        if (isToday)
            painter.fillRect(cell, m_theme(kTodayFill));
        else if (date.dayOfWeek() >= Qt::Saturday)
            painter.fillRect(cell, m_theme(kWeekendFill));
        painter.setPen(QPen(m_theme(colours::kSurfaceMuted), 1));
        painter.drawLine(QPointF(cell.left() + 0.5, 0), QPointF(cell.left() + 0.5, height()));
        const QColor ink = m_theme(isToday ? kTodayInk : colours::kInkMuted);
        painter.setPen(ink);
        painter.setFont(type::badge());
        // At a height of 50 the weekday sits at the bottom of 8 to 25 and the number at the top of
        // 25 to 44, so the two meet around the middle.
        painter.drawText(cell.adjusted(0, 8, 0, -height() / 2.0), Qt::AlignHCenter | Qt::AlignBottom,
                         locale.dayName(date.dayOfWeek(), QLocale::ShortFormat).toUpper());
        painter.setPen(isToday ? ink : m_theme(colours::kInk));
        painter.setFont(type::heading());
        painter.drawText(cell.adjusted(0, height() / 2.0, 0, -6), Qt::AlignHCenter | Qt::AlignTop,
                         QStringLiteral("%1").arg(date.day(), 2, 10, QLatin1Char('0')));
    }
    painter.setPen(QPen(m_theme(colours::kBorder), 1));
    painter.drawLine(QPointF(0, height() - 0.5), QPointF(width(), height() - 0.5));
}

} // namespace oz
