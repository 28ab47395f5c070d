#pragma once
// One entry of the audit trail of the books, written by the server; its id is an integer
// that SQLite numbers in the order of writing.
// The row of audit_events as the books server returns it; AuditEvents describes the table.
#include "accounting/src/data/schema/books_row.h"
#include "accounting/src/data/schema/books_table.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace oz::accounting {

class AuditEvents;

struct AuditEvent : BooksRow<AuditEvent, AuditEvents> {
    qint64 id{};
    QDateTime at;
    std::optional<QString> userName;
    QString action;
    QString entityType;
    std::optional<QString> entityId;
    QString summary;
};

class AuditEvents final : public BooksTable<AuditEvents>
{
public:
    static constexpr auto kDescription = describeTable<AuditEvent>(
        "audit_events", "AuditEvent",
        column("id", &AuditEvent::id, autoIncrement),
        column("at", &AuditEvent::at, defaultsToNow),
        column("user_name", &AuditEvent::userName),
        column("action", &AuditEvent::action),
        column("entity_type", &AuditEvent::entityType),
        column("entity_id", &AuditEvent::entityId),
        column("summary", &AuditEvent::summary));
};

} // namespace oz::accounting
