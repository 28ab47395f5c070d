#pragma once
// E-mail checks of the invite forms.
#include <QtCore/QString>

namespace oz {

struct EmailStringExtension final {
    // Exactly one "@".
    [[nodiscard]] static bool isEmail(const QString &text);
    // The domain after the last "@" is not one of the public webmail domains.
    [[nodiscard]] static bool isPrivateEmail(const QString &text);
};

} // namespace oz
