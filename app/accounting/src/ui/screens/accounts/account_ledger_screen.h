#pragma once
// One account's postings over a period: the opening balance, a line per posting with its running
// balance, the period's debit and credit totals and the closing balance. Voided postings are
// hidden, and the balances recomputed without them, until "Show voided" brings back the
// server's lines, dimmed. A line opens its document or journal entry; its menu offers the
// entry's actions. "Export CSV" writes what is shown as "ledger-" and the account's code.
#include "accounting/src/data/dates.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/providers/report_providers.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_table.h"
#include "accounting/src/ui/kit/ac_tabs.h"
#include "accounting/src/ui/screens/accounts/ledger_view.h"
#include "components/role_button.h"

#include <toolkit/state/async_value.h>
#include <toolkit/state/ref.h>

#include <QPointer>
#include <QWidget>

#include <memory>

class QLabel;
class QVBoxLayout;

namespace oz::accounting {

class AcAsync;
class AcPageHeader;
class AcPeriodPicker;
class Lookups;

class AccountLedgerScreen final : public QWidget
{
    Q_OBJECT
public:
    AccountLedgerScreen(tk::Ref ref, QString accountId, QWidget *parent = nullptr);
    ~AccountLedgerScreen() override;

    [[nodiscard]] const DateSpan &span() const { return m_span; }
    [[nodiscard]] bool showsVoided() const { return m_showVoided; }
    [[nodiscard]] const LedgerView &view() const { return m_view; }
    [[nodiscard]] AcTable<LedgerRow> *table() const { return m_table; }
    [[nodiscard]] QLabel *openingLabel() const { return m_opening; }
    [[nodiscard]] AcAsync *body() const { return m_body; }
    [[nodiscard]] RoleButton *exportButton() const { return m_export; }
    [[nodiscard]] AcPageHeader *header() const { return m_header; }

    void setShowVoided(bool show);
    void setSpan(const DateSpan &span);
    // The rows the export writes, header first; none before the ledger loaded.
    [[nodiscard]] std::vector<AcCsvRow> csvRows() const;
    [[nodiscard]] QString csvFileName() const;

private:
    void watchLedger();
    void renderHeader();
    void render();
    void exportLedger();

    tk::Ref m_ref;
    QString m_accountId;
    DateSpan m_span;
    bool m_showVoided = false;
    std::unique_ptr<Lookups> m_lookups;
    Money m_money;
    tk::AsyncValue<BookSettings> m_settings = tk::AsyncValue<BookSettings>::loading(); // as their provider last handed them
    tk::AsyncValue<AccountLedger> m_ledger = tk::AsyncValue<AccountLedger>::loading();
    LedgerView m_view;
    QPointer<QObject> m_ledgerWatch;
    std::optional<Account> m_shownAccount;
    bool m_headerShown = false;
    QVBoxLayout *m_headerSlot = nullptr;
    AcPageHeader *m_header = nullptr;
    AcTabs<bool> *m_voidedTabs = nullptr;
    AcPeriodPicker *m_picker = nullptr;
    RoleButton *m_export = nullptr;
    AcAsync *m_body = nullptr;
    QWidget *m_content = nullptr;
    QLabel *m_opening = nullptr;
    AcTable<LedgerRow> *m_table = nullptr;
};

} // namespace oz::accounting
