#pragma once
// Reads the local invoices database for the accounts dashboard: every invoice newest first,
// followed live, and the dashboard figures. The application never writes invoice rows.
#include "core/app_database/app_database.h"
#include "core/repositories/invoice_dashboard_stats.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

namespace oz {

class InvoiceRepository final
{
public:
    explicit InvoiceRepository(std::shared_ptr<AppDatabase> database);

    // Every row by creation, newest first: now, and again after each change of the table.
    [[nodiscard]] tk::Stream<InvoiceListChange> watchInvoices() const;
    // Figures at the toolkit clock's current time.
    [[nodiscard]] QCoro::Task<InvoiceDashboardStats> getDashboardStats() const;

    // The rows of `status` (all when none) whose number or client name contains `search`,
    // ignoring case; the search is not trimmed. Keeps the order.
    [[nodiscard]] static std::vector<Invoice> filter(const std::vector<Invoice> &invoices, const QString &search,
                                                     std::optional<InvoiceStatus> status);

private:
    std::shared_ptr<AppDatabase> m_database;
};

} // namespace oz
