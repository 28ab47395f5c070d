#pragma once
// The accounts dashboard's invoices: the repository over the session's database, the search
// text and status filter the screen sets, the filtered live list and the figures (computed on
// first watch, kept for the session).
#include "core/app_database/invoice.h"
#include "core/app_database/invoice_list_change.h"
#include "core/app_database/invoice_status.h"
#include "core/repositories/invoice_dashboard_stats.h"
#include "core/repositories/invoice_repository.h"
#include "notifiers/settable_notifier.h"

#include <toolkit/state/async_value.h>
#include <toolkit/state/future_provider.h>
#include <toolkit/state/notifier_provider.h>
#include <toolkit/state/provider.h>
#include <toolkit/state/stream_provider.h>

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace oz {

using InvoiceList = tk::AsyncValue<std::vector<Invoice>>;

extern const tk::Provider<std::shared_ptr<const InvoiceRepository>> invoiceRepositoryProvider;
extern const tk::NotifierProvider<SettableNotifier<QString>> invoiceSearchProvider;
extern const tk::NotifierProvider<SettableNotifier<std::optional<InvoiceStatus>>> invoiceFilterProvider;

// Every row, live; the filtered list below is derived from it, so a new search does not
// start another watch of the table.
extern const tk::StreamProvider<InvoiceListChange> invoiceRowsProvider;
extern const tk::Provider<InvoiceList> invoicesStreamProvider;

extern const tk::FutureProvider<InvoiceDashboardStats> dashboardStatsProvider;

} // namespace oz
