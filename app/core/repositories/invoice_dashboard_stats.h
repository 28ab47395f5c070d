#pragma once
// The figures of the accounts dashboard, from every invoice of the local database at one
// moment: what is still owed, how much of it is past due, what was paid this month, and the
// draft and total counts.
#include "core/app_database/invoice.h"

#include <QDateTime>

#include <vector>

namespace oz {

struct InvoiceDashboardStats final {
    // Owed: neither paid nor cancelled (drafts included); overdue: owed with a due date before
    // `now`; paid this month: paid and last updated in the month and year of `now`.
    [[nodiscard]] static InvoiceDashboardStats of(const std::vector<Invoice> &invoices, const QDateTime &now);

    double totalOutstanding = 0;
    double totalOverdue = 0;
    double totalPaidThisMonth = 0;
    int draftCount = 0;
    int invoiceCount = 0;

    friend bool operator==(const InvoiceDashboardStats &, const InvoiceDashboardStats &) = default;
};

} // namespace oz
