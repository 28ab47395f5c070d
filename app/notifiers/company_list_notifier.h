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

    // The list arrives later from the client; the holder asks once by itself when built. A
    // client that is not connected yet is asked as soon as it connects, the list loading until
    // then; one that gave up connecting fails at once into the state's error (and is still
    // asked should it connect). While a request is unanswered nothing more is sent. Never fails.
    // Once asked for, the list is asked for again after every reconnect.
    void loadCompanies();
    // Throw WebSocketStateError unless the client is connected.
    void subscribeToCompany(const QString &companyId);
    void unsubscribeFromCompany(const QString &companyId);
    void clearError();

    // One pushed change, as the client delivers it.
    void applyChange(const CompanyChangeEvent &event);

private:
    std::shared_ptr<CompanyWebSocketClient> m_client;
    bool m_listWanted = false; // asked while the client was not connected
    bool m_listAsked = false;  // a request is out and unanswered
    QPointer<SelectedCompanyNotifier> m_selected;
    bool m_listed = false;
};

} // namespace oz
