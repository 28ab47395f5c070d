#pragma once
// The failure texts the repositories take from a server's reply: the text member "message" of
// a reply object, or the caller's fallback when the reply has none to give.
#include <toolkit/json/json.h>

#include <QString>

namespace oz {

// The reply's "message" when it is an object holding a text there (an empty text included).
[[nodiscard]] QString messageOf(const tk::Json &reply, const QString &fallback);
// The same, read from a body that may not be JSON at all; never fails.
[[nodiscard]] QString messageOfBody(const QString &body, const QString &fallback);

} // namespace oz
