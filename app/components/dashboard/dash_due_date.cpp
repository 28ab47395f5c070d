/*
 * Words a due date by its distance in local calendar days, while the overdue test compares the
 * exact moment. A task due earlier today therefore still reads "Today" although it already counts
 * as overdue.
 */
#include "components/dashboard/dash_due_date.h"

#include "core/wire/date_time.h"

#include <QDate>

namespace oz {

QString formatDueDate(const DateTime &due)
{
    // Calendar days, not 24-hour spans: a day of a daylight-saving change is still one day.
    const QDate dueDay = due.toLocal().date();
    const qint64 days = DateTime::now().date().daysTo(dueDay);
    if (days == 0)
        return QStringLiteral("Today");
    if (days == 1)
        return QStringLiteral("Tomorrow");
    if (days == -1)
        return QStringLiteral("Yesterday");
    // One day late has returned above, so -3 gives "3d overdue".
    if (days < -1)
        return QStringLiteral("%1d overdue").arg(-days);
    if (days <= 7)
        return QStringLiteral("In %1d").arg(days);
    // The year is padded to two digits: 2026 gives "26", 2005 "05".
    return QStringLiteral("%1/%2/%3").arg(dueDay.day()).arg(dueDay.month()).arg(dueDay.year() % 100, 2, 10, QLatin1Char('0'));
}

bool isDueOverdue(const DateTime &due, const QString &status)
{
    return DateTime::now().isAfter(due) && status != QLatin1String("completed");
}

} // namespace oz
