/*
 * Reads the audit trail through the shared BooksApi; watch() has no query of its own but reruns
 * list(), so both give the same capped rows.
 */
#include "accounting/src/services/audit_service.h"

#include "accounting/src/data/remote/books_api.h"
#include "accounting/src/data/row_decoding.h"

namespace oz::accounting {

QCoro::Task<std::vector<AuditEvent>> AuditService::list() const
{
    return m_api.call(QStringLiteral("audit.list"), {{"limit", kListLimit}}, &rowsOf<AuditEvent>);
}

tk::Stream<std::vector<AuditEvent>> AuditService::watch() const
{
    // The lambda holds this, so the service must outlive the stream.
    return m_api.watch<std::vector<AuditEvent>>({QStringLiteral("audit_events")}, [this] { return list(); });
}

} // namespace oz::accounting
