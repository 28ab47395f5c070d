#pragma once
// The realtime company client of one sign-in session: one Socket.IO connection to
// "/companies" for the company list holder. Its signals are its streams; connect with
// Qt::QueuedConnection (later, in order, nothing replayed). Created and disposed by its provider.
#include "change_events/connection_status.h"
#include "core/api/websocket_clients/company_change_event.h"
#include "core/api/websocket_clients/realtime_socket.h"
#include "core/models/company.h"

#include <toolkit/socketio/socket_io_options.h>

#include <QCoro/QCoroTask>
#include <QtCore/QObject>

#include <vector>

namespace oz {

class CompanyWebSocketClient final : public QObject
{
    Q_OBJECT
public:
    CompanyWebSocketClient(QString baseUrl, TokenSource token, tk::SocketIoOptions options = {}, QObject *parent = nullptr);

    [[nodiscard]] QCoro::Task<> connect();
    void disconnect();
    void dispose();
    // Each throws WebSocketStateError unless connected, and then sends nothing.
    void listCompanies();
    void subscribeToCompany(const QString &companyId);
    void unsubscribeFromCompany(const QString &companyId);

    [[nodiscard]] ConnectionStatus status() const { return m_socket->status(); }
    [[nodiscard]] std::vector<QString> subscribedCompanyIds() const;

signals:
    void connectionStatus(oz::ConnectionStatus status);
    void companyChanges(const oz::CompanyChangeEvent &event);
    void companyList(const std::vector<oz::Company> &companies);
    void errors(const QString &text);

private:
    RealtimeSocket *m_socket;
};

} // namespace oz
