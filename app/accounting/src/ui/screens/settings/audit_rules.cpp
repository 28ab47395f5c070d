/*
 * Holds the rules by which audit events are toned, dated and searched, as functions without state
 * of their own.
 */
#include "accounting/src/ui/screens/settings/audit_rules.h"

#include "accounting/src/domain/day_text.h"

namespace oz::accounting {

// The names are compared exactly, case included: "Void" would be neutral.
AcTone auditActionTone(const QString &action)
{
    if (action == QLatin1String("void") || action == QLatin1String("delete"))
        return AcTone::negative;
    if (action == QLatin1String("post") || action == QLatin1String("pay") || action == QLatin1String("file"))
        return AcTone::positive;
    if (action == QLatin1String("lock-date"))
        return AcTone::warning;
    return AcTone::neutral;
}

QString auditWhenText(const QDateTime &at)
{
    // Converted before it is split, so the day and the time both belong to the local zone; near
    // midnight the day may differ from the stored one.
    const QDateTime local = at.toLocalTime();
    return formatDay(local.date()) + QLatin1Char(' ') + local.time().toString(QStringLiteral("HH:mm"));
}

bool auditEventMatches(const AuditEvent &event, const QString &search)
{
    if (search.isEmpty())
        return true;
    // `search` must already be in lower case. An event without a user can match by its summary
    // alone.
    return event.summary.toLower().contains(search) || event.userName.value_or(QString()).toLower().contains(search);
}

std::vector<AuditEvent> matchingAuditEvents(const std::vector<AuditEvent> &events, const QString &search)
{
    std::vector<AuditEvent> matching;
    for (const AuditEvent &event : events)
        if (auditEventMatches(event, search))
            matching.push_back(event);
    return matching;
}

} // namespace oz::accounting
