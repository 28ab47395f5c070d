#pragma once
// The live client-company list: asks the realtime company client for the list, applies the
// changes it pushes (keeping the selected company in step) and shows its status and errors.
// Owned by companyListProvider.
#include "core/api/websocket_clients/company_web_socket_client.h"
#include "notifiers/settable_notifier.h"
#include "states/company_list_state.h"

#include <toolkit/state/state_notifier.h>

#include <QPointer>

#include <memory>

namespace oz {

using SelectedCompanyNotifier = SettableNotifier<std::optional<Company>>;

class CompanyListNotifier final : public tk::StateNotifier<CompanyListState>
{
public:
    CompanyListNotifier(std::shared_ptr<CompanyWebSocketClient> client, SelectedCompanyNotifier *selected);

    // The list arrives later from the client; a client that is not connected fails at once
    // into the state's error. Never fails. Once asked for, the list is asked for again after
    // every reconnect.
    void loadCompanies();
    // Throw WebSocketStateError unless the client is connected.
    void subscribeToCompany(const QString &companyId);
    void unsubscribeFromCompany(const QString &companyId);
    void clearError();

    // One pushed change, as the client delivers it.
    void applyChange(const CompanyChangeEvent &event);

private:
    std::shared_ptr<CompanyWebSocketClient> m_client;
    QPointer<SelectedCompanyNotifier> m_selected;
    bool m_listed = false;
};

} // namespace oz
