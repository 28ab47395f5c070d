#pragma once
// The provider scope of the desktop's scan inbox: books of its own, connected as a scan inbox
// for one session, and the scans the server relays to them, each read into a bill scan. Made
// when the inbox has a session; destroying it closes its books in the background (their socket
// first), after the scope is gone.
//
//   m_scope = std::make_unique<ScanInboxScope>(session);
//   m_scope->listenToScans(listener, [listener](std::optional<BillScan> scan) { … });
#include "accounting/src/domain/bill_scan.h"
#include "accounting/src/session/accounting_session.h"

#include <toolkit/async/stream_subscription.h>
#include <toolkit/state/provider_container.h>
#include <toolkit/state/ref.h>

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace oz::accounting {

class Books;

class ScanInboxScope final
{
public:
    explicit ScanInboxScope(const AccountingSession &session);
    ~ScanInboxScope();
    ScanInboxScope(const ScanInboxScope &) = delete;
    ScanInboxScope &operator=(const ScanInboxScope &) = delete;

    [[nodiscard]] tk::Ref ref() const { return m_container->ref(); }
    [[nodiscard]] std::shared_ptr<Books> books() const;

    // `onScan` with each relayed scan while `context` lives; none for a payload that cannot be
    // read as one.
    [[nodiscard]] tk::StreamSubscription listenToScans(QObject *context, std::function<void(std::optional<BillScan>)> onScan) const;

private:
    std::unique_ptr<tk::ProviderContainer> m_container;
};

} // namespace oz::accounting
