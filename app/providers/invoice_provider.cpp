/*
 * Turns the invoice table's live rows into the list on screen. The rows arrive through one stream,
 * and buildInvoicesStream combines them with the search text and status filter in memory whenever
 * one of the three changes. The dashboard figures are loaded separately from the repository, so
 * neither search nor filter affects them.
 */
#include "providers/invoice_provider.h"

#include "providers/app_database_provider.h"

namespace oz {
namespace {

InvoiceList buildInvoicesStream(tk::Ref ref)
{
    // All three are watched ahead of the early return, so each is already a dependency while no
    // rows have arrived.
    const tk::AsyncValue<InvoiceListChange> &rows = ref.watch(invoiceRowsProvider);
    const QString &search = ref.watch(invoiceSearchProvider);
    const std::optional<InvoiceStatus> &status = ref.watch(invoiceFilterProvider);
    if (!rows.value())
        return rows.hasError() ? InvoiceList::error(rows.error()) : InvoiceList::loading();
    InvoiceList list = InvoiceList::data(InvoiceRepository::filter(*rows.value()->rows, search, status));
    // An error after rows have arrived does not empty the list: with 20 rows held and 3 matching,
    // the result is those 3 with the error attached.
    return rows.hasError() ? list.failed(rows.error()) : list;
}

QCoro::Task<InvoiceDashboardStats> loadDashboardStats(tk::Ref ref)
{
    const std::shared_ptr<const InvoiceRepository> repo = ref.watch(invoiceRepositoryProvider);
    co_return co_await repo->getDashboardStats();
}

} // namespace

const tk::Provider<std::shared_ptr<const InvoiceRepository>> invoiceRepositoryProvider{
    [](tk::Ref ref) { return std::make_shared<const InvoiceRepository>(ref.watch(appDatabaseProvider)); },
    {.name = "invoiceRepositoryProvider"}};

const tk::NotifierProvider<SettableNotifier<QString>> invoiceSearchProvider{
    [](tk::Ref) { return std::make_unique<SettableNotifier<QString>>(); }, {.name = "invoiceSearchProvider"}};

const tk::NotifierProvider<SettableNotifier<std::optional<InvoiceStatus>>> invoiceFilterProvider{
    [](tk::Ref) { return std::make_unique<SettableNotifier<std::optional<InvoiceStatus>>>(); },
    {.name = "invoiceFilterProvider"}};

const tk::StreamProvider<InvoiceListChange> invoiceRowsProvider{
    [](tk::Ref ref) { return ref.watch(invoiceRepositoryProvider)->watchInvoices(); }, {.name = "invoiceRowsProvider"}};

const tk::Provider<InvoiceList> invoicesStreamProvider{&buildInvoicesStream, {.name = "invoicesStreamProvider"}};

const tk::FutureProvider<InvoiceDashboardStats> dashboardStatsProvider{&loadDashboardStats, {.name = "dashboardStatsProvider"}};

} // namespace oz
