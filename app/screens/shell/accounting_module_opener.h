#pragma once
// The production side's way into the accounting module: the push of the module's route with the
// session of the signed-in administrator (accountingSessionFor). Anyone else, a user without an
// organization or a missing token gets no session, and the opener then does nothing, without a
// message.
//
//   tk::launch(this, openAccountingModule(this, m_ref));
#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QWidget>

namespace oz {

// Pushes the accounting module with the session on the navigator `context` is shown in; nothing
// when there is no session or `context` went meanwhile.
[[nodiscard]] QCoro::Task<> openAccountingModule(QWidget *context, tk::Ref ref);

} // namespace oz
