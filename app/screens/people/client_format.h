#pragma once
// How the client views read a company's optional texts: a blank one counts as absent, so every
// optional field they show goes through val.
#include "core/models/company.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace oz::people {

// None for an absent text or one of blanks; otherwise the text trimmed.
[[nodiscard]] std::optional<QString> val(const std::optional<QString> &text);
// The contact column's lines: the contact name and the phone, each when present.
[[nodiscard]] QStringList contactLines(const Company &company);
// The card's second line: the contact name, else the e-mail, else "No contact".
[[nodiscard]] QString cardContactLine(const Company &company);

} // namespace oz::people
