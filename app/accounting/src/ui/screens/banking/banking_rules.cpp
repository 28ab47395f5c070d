/*
 * Works out the banking page's defaults from the values passed in alone, with no stored state, so
 * the page and the dialog can call these functions at any time.
 */
#include "accounting/src/ui/screens/banking/banking_rules.h"

#include <algorithm>

namespace oz::accounting {

QString suggestedCashAccountCode(const std::vector<Account> &accounts)
{
    std::optional<int> highest;
    for (const Account &account : accounts) {
        bool whole = false;
        const int code = account.code.toInt(&whole);
        if (whole && code >= 1000 && code <= 1099)
            highest = std::max(highest.value_or(code), code);
    }
    // Codes 1010, 1035, 1200 and "10A" give 1045: 1200 is out of range and "10A" is no number.
    return QString::number(highest ? *highest + 10 : 1030);
}

DateSpan bankRegisterStartSpan(QDate day)
{
    // For 31 March in a common year this starts on 1 January.
    return {day.addDays(-89), day};
}

std::optional<Account> selectedCashAccount(const std::vector<Account> &cashAccounts, const std::optional<QString> &selectedId)
{
    const auto pick = [&](auto matches) -> std::optional<Account> {
        const auto found = std::ranges::find_if(cashAccounts, matches);
        return found == cashAccounts.end() ? std::nullopt : std::optional(*found);
    };
    // An id that matches no account falls through to the defaults.
    if (selectedId)
        if (std::optional<Account> chosen = pick([&](const Account &account) { return account.id == *selectedId; }))
            return chosen;
    if (std::optional<Account> bank = pick([](const Account &account) { return account.systemRole == SystemAccountRole::defaultBank; }))
        return bank;
    return cashAccounts.empty() ? std::nullopt : std::optional(cashAccounts.front());
}

} // namespace oz::accounting
