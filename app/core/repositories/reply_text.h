#pragma once
// The failure texts the repositories take from a server's reply: the text member "message" of
// a reply object, or the caller's fallback when the reply has none to give.
#include <toolkit/json/json_node.h>

#include <QByteArray>
#include <QString>

namespace oz {

// The reply's "message" when it is an object holding a text there (an empty text included).
[[nodiscard]] QString messageOf(const tk::JsonNode &reply, const QString &fallback);
// The same, read from a failure reply's body, which must be JSON: a body that is not fails with
// the reader's DecodeError, as the reply would have on success. Failure replies are small, so
// this one is read on the calling thread.
[[nodiscard]] QString messageOfReply(const QByteArray &body, const QString &fallback);
// The same, read from a body that may not be JSON at all; never fails.
[[nodiscard]] QString messageOfBody(const QString &body, const QString &fallback);

} // namespace oz
