/*
 * Serves the accounts dashboard from the local database: a live list ordered by created_at,
 * figures computed from a new read of the invoices on each call, and a filter that works only on
 * rows the caller already holds.
 */
#include "core/repositories/invoice_repository.h"

#include <toolkit/async/clock.h>

#include <algorithm>

namespace oz {
namespace {

tk::sql::OrderingTerm newestFirst()
{
    return {QStringLiteral("created_at"), tk::sql::OrderingTerm::Mode::Descending};
}

} // namespace

InvoiceRepository::InvoiceRepository(std::shared_ptr<AppDatabase> database) : m_database(std::move(database)) {}

tk::Stream<InvoiceListChange> InvoiceRepository::watchInvoices() const
{
    return m_database->watchInvoices(newestFirst());
}

QCoro::Task<InvoiceDashboardStats> InvoiceRepository::getDashboardStats() const
{
    // This copy of the pointer keeps the database alive while the read is pending, even if the
    // repository is destroyed meanwhile.
    const std::shared_ptr<AppDatabase> database = m_database;
    const std::vector<Invoice> invoices = co_await database->selectInvoices();
    co_return InvoiceDashboardStats::of(invoices, tk::Clock::current().now());
}

std::vector<Invoice> InvoiceRepository::filter(const std::vector<Invoice> &invoices, const QString &search,
                                               std::optional<InvoiceStatus> status)
{
    const QString needle = search.toLower();
    std::vector<Invoice> kept;
    std::copy_if(invoices.begin(), invoices.end(), std::back_inserter(kept), [&](const Invoice &invoice) {
        if (status && invoice.status != *status)
            return false;
        // An empty search matches every row, while a single space matches only text that holds a
        // space.
        return needle.isEmpty() || invoice.invoiceNumber.toLower().contains(needle) || invoice.clientName.toLower().contains(needle);
    });
    return kept;
}

} // namespace oz
