#pragma once
// The banking page's pure rules: the code a new bank or cash account is offered, the register
// period a page opens with, and the account whose register shows.
#include "accounting/src/data/date_span.h"
#include "accounting/src/data/schema/account.h"

#include <optional>
#include <vector>

namespace oz::accounting {

// Ten past the highest whole-number code from 1000 to 1099, or 1030 when there is none.
[[nodiscard]] QString suggestedCashAccountCode(const std::vector<Account> &accounts);

// The 90 days up to `day`, both ends included.
[[nodiscard]] DateSpan bankRegisterStartSpan(QDate day);

// The cash account of `selectedId`, else the default bank account, else the first; none
// without cash accounts.
[[nodiscard]] std::optional<Account> selectedCashAccount(const std::vector<Account> &cashAccounts,
                                                         const std::optional<QString> &selectedId);

} // namespace oz::accounting
