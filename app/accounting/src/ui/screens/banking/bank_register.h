#pragma once
// The register of one bank or cash account over a period: its postings newest first with the
// server's running balance, reconciled lines marked and voided ones dimmed, and a footer of the
// opening balance, the money in and out and the closing balance. A line opens its document or
// journal entry; its menu offers the entry's actions.
#include "accounting/src/data/date_span.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/providers/report_providers.h"
#include "accounting/src/ui/kit/ac_table.h"

#include <toolkit/state/async_value.h>
#include <toolkit/state/ref.h>

#include <QWidget>

namespace oz::accounting {

class AcAsync;

// What the register shows of a loaded ledger.
struct BankRegisterView {
    std::vector<LedgerRow> rows; // newest first
    qint64 moneyIn = 0;
    qint64 moneyOut = 0;
    qint64 closing = 0;
};

[[nodiscard]] BankRegisterView bankRegisterViewOf(const AccountLedger &ledger);

class BankRegister final : public QWidget
{
    Q_OBJECT
public:
    BankRegister(tk::Ref ref, QString accountId, DateSpan span, QWidget *parent = nullptr);

    [[nodiscard]] AcTable<LedgerRow> *table() const { return m_table; }
    [[nodiscard]] AcAsync *body() const { return m_body; }
    // What the footer shows, aligned with the columns.
    [[nodiscard]] const AcTableFooter &footer() const { return m_footer; }

private:
    void render();

    tk::Ref m_ref;
    Money m_money;
    tk::AsyncValue<AccountLedger> m_ledger = tk::AsyncValue<AccountLedger>::loading();
    std::shared_ptr<Money> m_cellMoney;
    AcTableFooter m_footer;
    AcTable<LedgerRow> *m_table = nullptr;
    AcAsync *m_body = nullptr;
};

} // namespace oz::accounting
