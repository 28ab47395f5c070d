#pragma once
// The organization's shared lists, loaded once each time the admin shell opens: the projects
// and the members side by side, then the materials and the stock transactions behind them. From
// then on the message holder follows the realtime messages, for the whole sign-in.
//
//   co_await tk::guarded(this, loadWorkspaceLists(m_ref));   // then the shell stops loading
#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>

namespace oz {

// Ends once the projects and the members have answered. Never fails: each failure goes to the
// server's error log under its own text.
[[nodiscard]] QCoro::Task<> loadWorkspaceLists(tk::Ref ref);

} // namespace oz
