#pragma once
// Opens a web or mail address with the system's default handler, through the host's URL
// launcher. The host opens only http, https and mailto addresses.
#include <QCoro/QCoroTask>
#include <QString>

namespace tk::host {

// True when the host opened it; throws PlatformException when the host failed.
[[nodiscard]] QCoro::Task<bool> launchUrl(QString url);

} // namespace tk::host
