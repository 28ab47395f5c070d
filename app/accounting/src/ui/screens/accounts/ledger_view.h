#pragma once
// What the account ledger shows of the server's ledger: under "Hide voided" the voided lines
// leave, and with them their share of the running balance, so each line left balances as the
// opening plus the lines left up to it; under "Show voided" the server's lines as they came.
// Also the period's debit and credit totals, the closing balance and the CSV export.
#include "accounting/src/domain/money.h"
#include "accounting/src/providers/report_providers.h"
#include "accounting/src/ui/kit/ac_csv.h"

#include <vector>

namespace oz::accounting {

struct LedgerView {
    std::vector<LedgerRow> rows;
    qint64 debits = 0;
    qint64 credits = 0;
    // The last row's balance, or the opening without rows.
    qint64 closing = 0;
};

[[nodiscard]] LedgerView ledgerViewOf(const AccountLedger &ledger, bool showVoided);

// A header, the opening balance, then one row per shown line; amounts in their editable form,
// zeros written; no closing row.
[[nodiscard]] std::vector<AcCsvRow> ledgerCsvRows(const AccountLedger &ledger, const LedgerView &view, const Money &money);

// The narration cell: the memo, with the line's description after " – " when it says more.
[[nodiscard]] QString ledgerNarration(const LedgerRow &row);

} // namespace oz::accounting
