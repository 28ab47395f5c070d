#pragma once
// Route argument of the accounting module: who opens the books. (A module that must open with a
// scanned bill is pushed as a page of its own, with the scan.)
#include "accounting/src/session/accounting_session.h"

namespace oz {

struct AccountingModuleArgs {
    accounting::AccountingSession session;

    friend bool operator==(const AccountingModuleArgs &, const AccountingModuleArgs &) = default;
};

} // namespace oz
