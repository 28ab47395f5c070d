#include "providers/invoice_provider.h"

namespace oz {

InvoiceList buildInvoicesStream(tk::Ref ref)
{
    const InvoiceList &rows = ref.watch(invoiceRowsProvider);
    const QString &search = ref.watch(invoiceSearchProvider);
    const std::optional<InvoiceStatus> &status = ref.watch(invoiceFilterProvider);
    if (!rows.value() || rows.hasError())
        return rows;
    return InvoiceList::data(InvoiceRepository::filter(*rows.value(), search, status));
}

QCoro::Task<InvoiceDashboardStats> loadDashboardStats(tk::Ref ref)
{
    const std::shared_ptr<const InvoiceRepository> repo = ref.watch(invoiceRepositoryProvider);
    co_return co_await repo->getDashboardStats();
}

} // namespace oz
