#pragma once
// What an account's subtype is called where a report names it: "Accounts receivable",
// "Cost of sales", "Long-term liability"...
#include "accounting/src/data/enums.h"

#include <QString>

namespace oz::accounting {

[[nodiscard]] QString accountSubtypeLabel(AccountSubtype subtype);

} // namespace oz::accounting
