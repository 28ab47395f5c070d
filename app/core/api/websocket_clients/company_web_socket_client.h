#pragma once
// The realtime company client of one sign-in session: one Socket.IO connection to
// "/companies" for the company list holder, with the status and errors of RealtimeClient and
// the two streams below. Created and disposed by its provider.
#include "core/api/websocket_clients/company_change_event.h"
#include "core/api/websocket_clients/realtime_client.h"
#include "core/models/company.h"

#include <vector>

namespace oz {

class CompanyWebSocketClient final : public RealtimeClient
{
    Q_OBJECT
public:
    CompanyWebSocketClient(QString baseUrl, TokenSource token, tk::SocketIoOptions options = {}, QObject *parent = nullptr);

    // Each throws WebSocketStateError unless connected, and then sends nothing.
    void listCompanies();
    void subscribeToCompany(const QString &companyId);
    void unsubscribeFromCompany(const QString &companyId);

    // The signals below as toolkit streams, a new one on every call.
    [[nodiscard]] tk::Stream<CompanyChangeEvent> companyChangeStream() { return tk::streamOf<CompanyChangeEvent>(this, &CompanyWebSocketClient::companyChanges); }
    [[nodiscard]] tk::Stream<std::vector<Company>> companyListStream() { return tk::streamOf<std::vector<Company>>(this, &CompanyWebSocketClient::companyList); }

signals:
    void companyChanges(const oz::CompanyChangeEvent &event);
    void companyList(const std::vector<oz::Company> &companies);
};

} // namespace oz
