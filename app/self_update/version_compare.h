#pragma once
// Release versions: decimal integers separated by points ("1.0.9"), compared on their first
// three parts, a missing part counting as 0.
#include <QString>

namespace oz {

// True when `candidate` is newer than `base`. Throws std::invalid_argument when a part of
// either (any part, also past the third) is not a decimal integer.
[[nodiscard]] bool isNewerVersion(const QString &base, const QString &candidate);

} // namespace oz
