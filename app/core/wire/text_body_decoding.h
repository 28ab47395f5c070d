#pragma once
// The text of a fetched file, by the character set its Content-Type names. Without one, JSON
// and any body that is valid UTF-8 read as UTF-8, everything else as Latin-1, so an accented
// plain-text file served without a charset still shows its accents.
#include <QByteArray>
#include <QString>

namespace oz {

[[nodiscard]] QString decodeTextBody(const QByteArray &body, const QString &contentType);

} // namespace oz
