/*
 * Computes the dashboard's figures in one pass over the invoices, whose order does not matter. An
 * empty list gives zeros.
 */
#include "core/repositories/invoice_dashboard_stats.h"

namespace oz {

InvoiceDashboardStats InvoiceDashboardStats::of(const std::vector<Invoice> &invoices, const QDateTime &now)
{
    InvoiceDashboardStats stats{.invoiceCount = int(invoices.size())};
    const QDate today = now.toLocalTime().date();
    for (const Invoice &invoice : invoices) {
        const bool owed = invoice.status != InvoiceStatus::paid && invoice.status != InvoiceStatus::cancelled;
        if (owed) {
            stats.totalOutstanding += invoice.amountDue;
            // Overdue is a part of outstanding, not a separate sum.
            if (invoice.dueDate < now)
                stats.totalOverdue += invoice.amountDue;
        }
        // The month is taken in local time: at UTC+1, an update at 23:30 UTC on 31 January counts
        // for February.
        const QDate updated = invoice.updatedAt.toLocalTime().date();
        if (invoice.status == InvoiceStatus::paid && updated.year() == today.year() && updated.month() == today.month())
            stats.totalPaidThisMonth += invoice.amountPaid;
        if (invoice.status == InvoiceStatus::draft)
            ++stats.draftCount;
    }
    return stats;
}

} // namespace oz
