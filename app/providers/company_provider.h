#pragma once
// The clients directory's live company list: the selected company (over the session's realtime
// company client), the holder, and the client's change and connection-status streams as values.
#include "core/api/websocket_clients/company_web_socket_client.h"
#include "notifiers/company_list_notifier.h"
#include "providers/realtime_client_providers.h"

#include <toolkit/state/notifier_provider.h>
#include <toolkit/state/provider.h>
#include <toolkit/state/stream_provider.h>

#include <memory>

namespace oz {

inline const tk::NotifierProvider<SelectedCompanyNotifier> selectedCompanyProvider{
    [](tk::Ref) { return std::make_unique<SelectedCompanyNotifier>(); }, {.name = "selectedCompanyProvider"}};

inline const tk::NotifierProvider<CompanyListNotifier> companyListProvider{
    [](tk::Ref ref) {
        return std::make_unique<CompanyListNotifier>(ref.watch(companyWebSocketClientProvider), &ref.notifier(selectedCompanyProvider));
    },
    {.name = "companyListProvider"}};

// The company client's pushed changes and connection statuses, the latest one as the value.
inline const tk::StreamProvider<CompanyChangeEvent> companyChangesStreamProvider{
    [](tk::Ref ref) { return ref.watch(companyWebSocketClientProvider)->companyChangeStream(); },
    {.name = "companyChangesStreamProvider"}};
inline const tk::StreamProvider<ConnectionStatus> companyConnectionStatusProvider{
    [](tk::Ref ref) { return ref.watch(companyWebSocketClientProvider)->statusStream(); },
    {.name = "companyConnectionStatusProvider"}};

} // namespace oz
