#pragma once
// The sign-in token as the REST client stores it, for the clients that send it themselves (the
// realtime sockets, the attachment requests). Fails when none is stored.
#include <QCoro/QCoroTask>
#include <QString>

namespace oz {

[[nodiscard]] QCoro::Task<QString> storedSessionToken();

} // namespace oz
