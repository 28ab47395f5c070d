#include "providers/invoice_provider.h"

namespace oz {

InvoiceList buildInvoicesStream(tk::Ref ref)
{
    const tk::AsyncValue<InvoiceListChange> &rows = ref.watch(invoiceRowsProvider);
    const QString &search = ref.watch(invoiceSearchProvider);
    const std::optional<InvoiceStatus> &status = ref.watch(invoiceFilterProvider);
    if (!rows.value())
        return rows.hasError() ? InvoiceList::error(rows.error()) : InvoiceList::loading();
    InvoiceList list = InvoiceList::data(InvoiceRepository::filter(*rows.value()->rows, search, status));
    return rows.hasError() ? list.failed(rows.error()) : list;
}

QCoro::Task<InvoiceDashboardStats> loadDashboardStats(tk::Ref ref)
{
    const std::shared_ptr<const InvoiceRepository> repo = ref.watch(invoiceRepositoryProvider);
    co_return co_await repo->getDashboardStats();
}

} // namespace oz
