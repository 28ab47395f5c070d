#pragma once
// Which accounts the chart lists and the figures over it. An account is listed when its active
// state is the tab's, its class the filter's (if any), and the search is empty or found in its
// code as stored or in its lower-cased name. The class totals take every account of the class,
// archived ones too; "Accounts" counts the active ones; the system note every system account.
#include "accounting/src/data/schema/account.h"
#include "accounting/src/data/schema/tax_code.h"

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace oz::accounting {

struct ChartFilter {
    std::optional<AccountType> type;
    bool archived = false;
    QString query; // lower-cased
};

struct ChartFigures {
    qint64 assets = 0;
    qint64 liabilities = 0;
    qint64 equity = 0;
    int active = 0;
    int system = 0;
};

[[nodiscard]] bool isListedAccount(const Account &account, const ChartFilter &filter);
[[nodiscard]] std::vector<Account> listedAccounts(const std::vector<Account> &accounts, const ChartFilter &filter);
// The code of the account's default tax code, "–" without one or for an unknown id.
[[nodiscard]] QString chartTaxCode(const Account &account, const QHash<QString, TaxCode> &taxCodes);
[[nodiscard]] ChartFigures chartFigures(const std::vector<Account> &accounts, const QHash<QString, qint64> &balances);

} // namespace oz::accounting
