#pragma once
// Operations on texts that several screens share.
#include <QtCore/QString>

namespace oz {

// The text with its first UTF-16 unit upper-cased by the full mapping (so "ß" gives "SS") and
// every later unit as it was: "maintenance" is "Maintenance", "a-b" is "A-b". The empty text
// stays empty.
[[nodiscard]] QString capitalize(const QString &text);

} // namespace oz
