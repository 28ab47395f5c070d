#pragma once
// Texts that go into a request's path or query (ids from the server or the user, names) are
// percent-encoded, so that a "/", "?", "&" or "#" inside one cannot change which resource or
// which parameters the request names.
#include <QString>

namespace oz {

[[nodiscard]] QString pathSegment(const QString &text);

} // namespace oz
