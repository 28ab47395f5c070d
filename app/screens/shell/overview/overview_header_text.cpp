/*
 * Builds the header's words from a role and a time. The two line functions join the greeting, the
 * role's label and, in the narrow form, the snapshot's time; the greeting goes by the clock at the
 * call, not by the snapshot.
 */
#include "screens/shell/overview/overview_header_text.h"

#include "core/wire/date_time.h"

namespace oz {

QString overviewGreeting()
{
    const int hour = DateTime::now().fields().hour;
    if (hour < 12)
        return QStringLiteral("Good morning");
    // Evening starts at 17:00; 16:59 still has hour 16 and falls through to the afternoon.
    if (hour > 16)
        return QStringLiteral("Good evening");
    return QStringLiteral("Good afternoon");
}

QString overviewRoleLabel(const QString &role)
{
    const QString lower = role.toLower();
    if (lower == QLatin1String("design"))
        return QStringLiteral("Design Queue");
    if (lower == QLatin1String("production"))
        return QStringLiteral("Production Floor");
    if (lower == QLatin1String("accounts"))
        return QStringLiteral("Accounts");
    return QStringLiteral("Overview");
}

QString overviewTime(const DateTime &at)
{
    const DateTime::Fields local = at.toLocal().fields();
    // Hours 0 and 12 both become 12: 00:05 reads "12:05 AM" and 13:05 "1:05 PM".
    const int hour12 = local.hour % 12 == 0 ? 12 : local.hour % 12;
    return QStringLiteral("%1:%2 %3").arg(hour12).arg(local.minute, 2, 10, QLatin1Char('0')).arg(local.hour < 12 ? "AM" : "PM");
}

QString overviewTitle(const QString &role) { return overviewGreeting() + QStringLiteral(" · ") + overviewRoleLabel(role); }

QString overviewNarrowLine(const QString &role, const DateTime &generatedAt)
{
    QString line = overviewGreeting();
    const QString label = overviewRoleLabel(role);
    // The fallback label is left out to keep the line short.
    if (label != QLatin1String("Overview"))
        line += QStringLiteral(" · ") + label;
    return line + QStringLiteral(" · Updated ") + overviewTime(generatedAt);
}

} // namespace oz
