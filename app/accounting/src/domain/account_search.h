#pragma once
// How typed text finds accounts in the account inputs: the label every account is shown by, a
// score that orders the accounts offered while the user types, and a rank that decides whether
// the text names one account outright. Both compare the code and name with white space
// collapsed, so "11  00" and "11 00" are the same text.
#include "accounting/src/data/enums.h"
#include "accounting/src/data/schema/account.h"

#include <QString>

#include <optional>
#include <vector>

namespace oz::accounting {

// "1100 · Bank Current".
[[nodiscard]] QString accountLabel(const Account &account);

// The first account of `accounts` that holds `role`.
[[nodiscard]] std::optional<Account> accountWithRole(const std::vector<Account> &accounts, SystemAccountRole role);

// 0 (no match) to 6 (the code itself), ignoring letter case; an empty or blank text scores
// every account 1, so that all of them are offered.
[[nodiscard]] int accountSearchScore(const Account &account, const QString &typed);

// 0 (the text does not name the account) to 8 (its code, in the same letter case). A match in
// the account's own letter case (5 to 8) always outranks one that only matches ignoring it
// (1 to 4); within each, the code outranks the label forms, which outrank the name.
[[nodiscard]] int accountExactRank(const Account &account, const QString &typed);

} // namespace oz::accounting
