#pragma once
// Initials of a person's name for avatars.
#include <QtCore/QString>

namespace oz {

struct UsernameEssentials final {
    // Up to four upper-case first letters of the blank-separated pieces; empty pieces (repeated,
    // leading or trailing blanks) are skipped.
    [[nodiscard]] static QString initials(const QString &name);
};

} // namespace oz
