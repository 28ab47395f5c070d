#pragma once
// The accounts dashboard's invoices: the repository over the session's database, the search
// text and status filter the screen sets, the filtered live list and the figures (computed on
// first watch, kept for the session).
#include "core/repositories/invoice_repository.h"
#include "notifiers/settable_notifier.h"
#include "providers/app_database_provider.h"

#include <toolkit/state/future_provider.h>
#include <toolkit/state/notifier_provider.h>
#include <toolkit/state/provider.h>
#include <toolkit/state/stream_provider.h>

#include <memory>
#include <optional>
#include <vector>

namespace oz {

using InvoiceList = tk::AsyncValue<std::vector<Invoice>>;

[[nodiscard]] InvoiceList buildInvoicesStream(tk::Ref ref);
[[nodiscard]] QCoro::Task<InvoiceDashboardStats> loadDashboardStats(tk::Ref ref);

inline const tk::Provider<std::shared_ptr<const InvoiceRepository>> invoiceRepositoryProvider{
    [](tk::Ref ref) { return std::make_shared<const InvoiceRepository>(ref.watch(appDatabaseProvider)); },
    {.name = "invoiceRepositoryProvider"}};

inline const tk::NotifierProvider<SettableNotifier<QString>> invoiceSearchProvider{
    [](tk::Ref) { return std::make_unique<SettableNotifier<QString>>(); }, {.name = "invoiceSearchProvider"}};

inline const tk::NotifierProvider<SettableNotifier<std::optional<InvoiceStatus>>> invoiceFilterProvider{
    [](tk::Ref) { return std::make_unique<SettableNotifier<std::optional<InvoiceStatus>>>(); },
    {.name = "invoiceFilterProvider"}};

// Every row, live; the filtered list below is derived from it, so a new search does not
// start another watch of the table.
inline const tk::StreamProvider<InvoiceListChange> invoiceRowsProvider{
    [](tk::Ref ref) { return ref.watch(invoiceRepositoryProvider)->watchInvoices(); }, {.name = "invoiceRowsProvider"}};

inline const tk::Provider<InvoiceList> invoicesStreamProvider{&buildInvoicesStream, {.name = "invoicesStreamProvider"}};

inline const tk::FutureProvider<InvoiceDashboardStats> dashboardStatsProvider{&loadDashboardStats,
                                                                               {.name = "dashboardStatsProvider"}};

} // namespace oz
