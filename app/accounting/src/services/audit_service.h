#pragma once
// The audit trail of the books as the settings page shows it. The server writes it; the client
// only reads the latest events and never pages further.
#include "accounting/src/data/schema/audit_event.h"

#include <toolkit/async/stream.h>

#include <QCoro/QCoroTask>

#include <vector>

namespace oz::accounting {

class BooksApi;

class AuditService final
{
public:
    static constexpr int kListLimit = 500;

    explicit AuditService(BooksApi &api) : m_api(api) {}

    // In the server's order.
    [[nodiscard]] QCoro::Task<std::vector<AuditEvent>> list() const;
    // The list, again whenever "audit_events" changes.
    [[nodiscard]] tk::Stream<std::vector<AuditEvent>> watch() const;

private:
    BooksApi &m_api;
};

} // namespace oz::accounting
