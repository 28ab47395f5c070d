/*
 * Turns spans of time into short texts by whole division, dropping the remainder and never
 * rounding up.
 */
#include "screens/printers/printer_time_texts.h"

namespace oz {
namespace {

// Also the marker by which elapsedText recognises a span that takes no "for ".
const QString kJustStarted = QStringLiteral("just started");

} // namespace

QString fmtMinutes(int minutes)
{
    if (minutes < 60)
        return QStringLiteral("%1m").arg(minutes);
    return QStringLiteral("%1h").arg(minutes / 60);
}

QString fmtDuration(std::chrono::microseconds duration)
{
    if (duration.count() < 0)
        return kJustStarted;
    const qint64 minutes = duration.count() / 60'000'000;
    if (minutes < 1)
        return kJustStarted;
    if (minutes < 60)
        return QStringLiteral("%1m").arg(minutes);
    const qint64 hours = minutes / 60;
    // The minutes are padded to two digits: 185 minutes give "3h 05m".
    if (hours < 24)
        return QStringLiteral("%1h %2m").arg(hours).arg(minutes % 60, 2, 10, QLatin1Char('0'));
    // From a day on the minutes are dropped: 3,065 minutes are 51 hours, so "2d 3h".
    return QStringLiteral("%1d %2h").arg(hours / 24).arg(hours % 24);
}

QString elapsedText(const DateTime &start, const DateTime &now)
{
    const QString text = fmtDuration(now - start);
    return text == kJustStarted ? text : QStringLiteral("for ") + text;
}

} // namespace oz
