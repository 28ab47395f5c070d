#pragma once
// The clients directory's live company list: the selected company (over the session's realtime
// company client), the holder, and the client's change and connection-status streams as values.
#include "change_events/connection_status.h"
#include "core/api/websocket_clients/company_change_event.h"
#include "notifiers/company_list_notifier.h"

#include <toolkit/state/notifier_provider.h>
#include <toolkit/state/stream_provider.h>

namespace oz {

extern const tk::NotifierProvider<SelectedCompanyNotifier> selectedCompanyProvider;
extern const tk::NotifierProvider<CompanyListNotifier> companyListProvider;

// The company client's pushed changes and connection statuses, the latest one as the value.
extern const tk::StreamProvider<CompanyChangeEvent> companyChangesStreamProvider;
extern const tk::StreamProvider<ConnectionStatus> companyConnectionStatusProvider;

} // namespace oz
