/*
 * Wires the company list to the realtime company client. The list holder, the change stream and
 * the status stream each watch the same client provider, so a replaced client reaches them
 * together. The selection lives in a holder of its own.
 */
#include "providers/company_provider.h"

#include "core/api/websocket_clients/company_web_socket_client.h"
#include "providers/realtime_client_providers.h"

#include <memory>

namespace oz {

const tk::NotifierProvider<SelectedCompanyNotifier> selectedCompanyProvider{
    [](tk::Ref) { return std::make_unique<SelectedCompanyNotifier>(); }, {.name = "selectedCompanyProvider"}};

const tk::NotifierProvider<CompanyListNotifier> companyListProvider{
    [](tk::Ref ref) {
        // The selection's holder is passed as a plain pointer: selectedCompanyProvider keeps
        // ownership. Its value is not watched here, so choosing another company does not rebuild
        // the list.
        return std::make_unique<CompanyListNotifier>(ref.watch(companyWebSocketClientProvider), &ref.notifier(selectedCompanyProvider));
    },
    {.name = "companyListProvider"}};

const tk::StreamProvider<CompanyChangeEvent> companyChangesStreamProvider{
    [](tk::Ref ref) { return ref.watch(companyWebSocketClientProvider)->companyChangeStream(); },
    {.name = "companyChangesStreamProvider"}};

const tk::StreamProvider<ConnectionStatus> companyConnectionStatusProvider{
    [](tk::Ref ref) { return ref.watch(companyWebSocketClientProvider)->statusStream(); },
    {.name = "companyConnectionStatusProvider"}};

} // namespace oz
