#pragma once
// The small text rules of the settings page: a name's initials, a capitalised role, and a
// failure's text as the user reads it.
#include <QString>

namespace oz::settings {

// The first letters of the first two words, upper-cased; "?" for a name without words.
[[nodiscard]] QString initials(const QString &name);
// The first character upper-cased, the rest as they stand; an empty text stays empty.
[[nodiscard]] QString cap(const QString &text);
// The text without its first "Exception: ", as failures are shown.
[[nodiscard]] QString withoutExceptionPrefix(QString text);

} // namespace oz::settings
