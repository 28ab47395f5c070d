#pragma once
// The running program's version, as the host's package-info plug-in reports it.
#include <QCoro/QCoroTask>
#include <QString>

namespace tk::host {

// Throws PlatformException "noVersion" when the host names none.
[[nodiscard]] QCoro::Task<QString> packageVersion();

} // namespace tk::host
