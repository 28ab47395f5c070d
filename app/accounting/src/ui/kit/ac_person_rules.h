#pragma once
// How a person named on a record is shown: initials from the name, a colour of their own (the
// member's stored colour, else one of eight picked by the name, the same in both palettes),
// and the role as a label.
#include "accounting/src/domain/member.h"

#include <QColor>
#include <QString>

#include <optional>

namespace oz::accounting {

// "Ada Lovelace" → "AL": the first letters of the first and last words, in capitals; "?" for
// no word. A letter is a whole grapheme, so a name starting with an emoji keeps it whole.
[[nodiscard]] QString personInitials(const QString &name);
// The member's "#RRGGBB" or "RRGGBB" colour, else the name's.
[[nodiscard]] QColor personColor(const QString &name, const std::optional<Member> &member);
// "admin" → "Admin"; any other role its first letter in capitals and the rest in small letters.
[[nodiscard]] QString personRoleLabel(const QString &role);

} // namespace oz::accounting
