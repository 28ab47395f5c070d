/*
 * Holds the chart's filtering and summing as plain functions without widgets or state: the page
 * passes in accounts, balances and filter and displays what comes back.
 */
#include "accounting/src/ui/screens/accounts/chart_rules.h"

namespace oz::accounting {

bool isListedAccount(const Account &account, const ChartFilter &filter)
{
    // Equal flags mean the wrong tab: an active account (true) under "Archived" (true) is dropped,
    // and so is an archived one (false) under "Active" (false).
    if (account.isActive == filter.archived)
        return false;
    if (filter.type && account.type != *filter.type)
        return false;
    // Codes are matched as stored: a lower-case search does not find an upper-case code.
    return filter.query.isEmpty() || account.code.contains(filter.query) || account.name.toLower().contains(filter.query);
}

// Keeps the order of the input.
std::vector<Account> listedAccounts(const std::vector<Account> &accounts, const ChartFilter &filter)
{
    std::vector<Account> listed;
    for (const Account &account : accounts)
        if (isListedAccount(account, filter))
            listed.push_back(account);
    return listed;
}

QString chartTaxCode(const Account &account, const QHash<QString, TaxCode> &taxCodes)
{
    // A missing id and an unknown id both end at constEnd(), so one test below covers them.
    const auto code = account.defaultTaxCodeId ? taxCodes.constFind(*account.defaultTaxCodeId) : taxCodes.constEnd();
    return code == taxCodes.constEnd() ? QStringLiteral("–") : code->code;
}

ChartFigures chartFigures(const std::vector<Account> &accounts, const QHash<QString, qint64> &balances)
{
    ChartFigures figures;
    for (const Account &account : accounts) {
        const qint64 balance = balances.value(account.id, 0);
        if (account.type == AccountType::asset)
            figures.assets += balance;
        else if (account.type == AccountType::liability)
            figures.liabilities += balance;
        else if (account.type == AccountType::equity)
            figures.equity += balance;
        // Counted separately: an archived system account adds to system but not to active.
        figures.active += account.isActive ? 1 : 0;
        figures.system += account.systemRole ? 1 : 0;
    }
    return figures;
}

} // namespace oz::accounting
