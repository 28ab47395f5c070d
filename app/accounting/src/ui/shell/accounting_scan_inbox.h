#pragma once
// The desktop's inbox of bills scanned on the user's phone: while it has a session it keeps
// books of its own connected as a scan inbox, so that scans relayed by the server arrive
// wherever the administrator is, also while the accounting module is closed. Each scan is
// offered in a dialog; "Review bill" hands it to the open module of the same organization, or
// opens a module with it. It shows its child unchanged.
//
//   auto *inbox = new AccountingScanInbox(std::nullopt, desktopLayout);
//   inbox->setSession(session);   // once resolved; an equal session keeps the connection
#include "accounting/src/session/accounting_session.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

namespace oz::accounting {

class ScanInboxScope;

class AccountingScanInbox final : public QWidget
{
    Q_OBJECT
public:
    // Takes ownership of `child`.
    AccountingScanInbox(std::optional<AccountingSession> session, QWidget *child, QWidget *parent = nullptr);
    ~AccountingScanInbox() override;

    // Reconnects only when the token or the organization differ, a session appearing or going
    // included.
    void setSession(std::optional<AccountingSession> session);
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void connectBooks();
    void disconnectBooks();

    std::optional<AccountingSession> m_session;
    QWidget *m_child;
    std::unique_ptr<ScanInboxScope> m_scope;
    QPointer<QWidget> m_listener;
};

} // namespace oz::accounting
