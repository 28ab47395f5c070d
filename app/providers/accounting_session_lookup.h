#pragma once
// The production side's way into the accounting module: the AccountingSession of the signed-in
// administrator (organization, user, server and sign-in token), built afresh at every call
// from the session's user and organization holders (the organization loaded first when the
// holder has none yet), the credential store and the server's address. Anyone else, a user
// without an organization or a missing token gets none.
//
//   const std::optional<accounting::AccountingSession> session = co_await accountingSessionFor(m_ref);
#include "accounting/src/session/accounting_session.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>

#include <optional>

namespace oz {

// Never fails: whatever is missing means no session.
[[nodiscard]] QCoro::Task<std::optional<accounting::AccountingSession>> accountingSessionFor(tk::Ref ref);

} // namespace oz
