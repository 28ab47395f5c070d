#pragma once
// How the audit trail shows and finds its events: the tone of an action's badge, the time an
// event is written with, and whether an event passes the search. Pure rules.
#include "accounting/src/data/schema/audit_event.h"
#include "accounting/src/ui/kit/ac_tone.h"

#include <QString>

#include <vector>

namespace oz::accounting {

// "void" and "delete" negative, "post", "pay" and "file" positive, "lock-date" warning, any
// other neutral.
[[nodiscard]] AcTone auditActionTone(const QString &action);
// The local day in the book's day format, a space, and the time on a 24-hour clock: "14/12/2026 08:05".
[[nodiscard]] QString auditWhenText(const QDateTime &at);
// Whether `event` passes `search` (lower case, as typed): every event passes an empty search;
// otherwise its summary or its user's name, in lower case, must hold it.
[[nodiscard]] bool auditEventMatches(const AuditEvent &event, const QString &search);
// The events that pass, in their order.
[[nodiscard]] std::vector<AuditEvent> matchingAuditEvents(const std::vector<AuditEvent> &events, const QString &search);

} // namespace oz::accounting
