#pragma once
// What the waiting page shows of the signed-in user and the organization: the letters of its
// avatars and the welcome's greeting. Pure functions, so that every view shows the same.
#include "core/models/user.h"

#include <QString>

#include <optional>

namespace oz {

// A short text for an avatar: the first character of the first two words, upper-cased; the
// first character alone for one word; "?" for an empty text.
[[nodiscard]] QString initials(const QString &text);
// A person avatar's letter: initials() of the name's initials, so the name's first letter;
// "?" without a user.
[[nodiscard]] QString personLetter(const std::optional<User> &user);
// An organization avatar's letter: the name's first character, upper-cased; "O" for no name.
[[nodiscard]] QString organizationLetter(const QString &name);
// "Welcome, " and the name's first word, or "there" without a user, and "!".
[[nodiscard]] QString welcomeTitle(const std::optional<User> &user);

} // namespace oz
