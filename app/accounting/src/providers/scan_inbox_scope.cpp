#include "accounting/src/providers/scan_inbox_scope.h"

#include "accounting/src/data/remote/books_api.h"
#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/services/bill_scan_service.h"
#include "accounting/src/services/books.h"

#include <toolkit/async/launch.h>

#include <QCoreApplication>

#include <utility>
#include <vector>

namespace oz::accounting {
namespace {

// Closing runs on after the scope went: the books are kept until their socket is closed.
QCoro::Task<> closeInboxBooks(std::shared_ptr<Books> books)
{
    co_await books->close();
}

} // namespace

ScanInboxScope::ScanInboxScope(const AccountingSession &session)
{
    auto api = std::make_shared<BooksApi>(session.baseUrl, session.token, BooksApiOptions{.scanInbox = true});
    auto books = std::make_shared<Books>(api, session);
    api->connect();
    m_container = std::make_unique<tk::ProviderContainer>(
        std::vector{sessionProvider.overrideWithValue(session), booksProvider.overrideWithValue(std::move(books))});
}

ScanInboxScope::~ScanInboxScope()
{
    std::shared_ptr<Books> books = m_container->read(booksProvider);
    m_container.reset();
    tk::launch(QCoreApplication::instance(), closeInboxBooks(std::move(books)));
}

std::shared_ptr<Books> ScanInboxScope::books() const
{
    return m_container->read(booksProvider);
}

tk::StreamSubscription ScanInboxScope::listenToScans(QObject *context, std::function<void(std::optional<BillScan>)> onScan) const
{
    return apiOf(*books()).relayedScans().listen(context, [onScan = std::move(onScan)](const tk::Json &payload) {
        std::optional<BillScan> scan;
        try {
            scan = BillScanService::fromRelay(payload);
        } catch (...) {
            // A payload that cannot be read is none: the inbox tells the user it couldn't be opened.
        }
        onScan(std::move(scan));
    });
}

} // namespace oz::accounting
