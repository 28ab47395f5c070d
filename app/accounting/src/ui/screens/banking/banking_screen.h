#pragma once
// The cash and banking section's root: the money held in bank and cash accounts, the net cash
// flow of the last 30 days and the cash projected four weeks ahead; the accounts with their
// balances (a list on a desktop, a strip of cards on a phone); and the register of the selected
// account for a period. Its buttons add an account, move money between two, record money
// received or spent and reconcile the selected account against a statement.
#include "accounting/src/data/date_span.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/providers/report_providers.h"
#include "components/role_button.h"

#include <toolkit/state/async_value.h>
#include <toolkit/state/ref.h>

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

class QVBoxLayout;

namespace oz::accounting {

class AcKpiStrip;
class AcStackWatch;
class BankRegister;
class Lookups;

class BankingScreen final : public QWidget
{
    Q_OBJECT
public:
    explicit BankingScreen(tk::Ref ref, QWidget *parent = nullptr);
    ~BankingScreen() override;

    [[nodiscard]] const DateSpan &span() const { return m_span; }
    [[nodiscard]] std::optional<Account> selectedAccount() const;
    void selectAccount(const QString &id);
    void setSpan(const DateSpan &span);

    [[nodiscard]] AcKpiStrip *figures() const { return m_figures; }
    [[nodiscard]] BankRegister *shownRegister() const { return m_register; }
    [[nodiscard]] RoleButton *transferButton() const { return m_transfer; }
    [[nodiscard]] RoleButton *addAccountButton() const { return m_addAccount; }
    [[nodiscard]] RoleButton *receiveButton() const { return m_receive; }
    [[nodiscard]] RoleButton *spendButton() const { return m_spend; }
    [[nodiscard]] RoleButton *reconcileButton() const { return m_reconcile; }

private:
    void watchCashFlow();
    void render();
    void renderFigures();
    void renderAccounts();
    [[nodiscard]] QWidget *accountList(const std::vector<Account> &accounts, const QString &selectedId, bool phone);
    [[nodiscard]] QWidget *registerArea(const Account &account, bool phone);

    tk::Ref m_ref;
    std::unique_ptr<Lookups> m_lookups;
    Money m_money;
    std::optional<QString> m_selectedId;
    DateSpan m_span;
    QHash<QString, qint64> m_balances;
    std::optional<DateSpan> m_cashFlowSpan;
    QPointer<QObject> m_cashFlowWatch;
    tk::AsyncValue<CashFlowStatement> m_cashFlow = tk::AsyncValue<CashFlowStatement>::loading();
    std::vector<CashForecastWeek> m_forecast;
    RoleButton *m_addAccount = nullptr;
    RoleButton *m_transfer = nullptr;
    RoleButton *m_receive = nullptr;
    RoleButton *m_spend = nullptr;
    RoleButton *m_reconcile = nullptr;
    AcKpiStrip *m_figures = nullptr;
    QVBoxLayout *m_bodySlot = nullptr;
    QWidget *m_body = nullptr;
    BankRegister *m_register = nullptr;
    AcStackWatch *m_stack = nullptr;
};

} // namespace oz::accounting
