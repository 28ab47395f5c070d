/*
 * Checks run from missing input to reused password, and nullopt means that all of them passed.
 */
#include "screens/settings/password_rules.h"

namespace oz::settings {

std::optional<QString> passwordProblem(const QString &current, const QString &next, const QString &confirmation)
{
    if (current.isEmpty() || next.isEmpty())
        return QStringLiteral("Fill in all fields.");
    // Length counts UTF-16 units; the message spells out 8, so change both together.
    if (next.size() < kMinimumPasswordLength)
        return QStringLiteral("New password must be at least 8 characters.");
    if (next != confirmation)
        return QStringLiteral("New passwords don’t match.");
    if (next == current)
        return QStringLiteral("New password must be different from the current one.");
    return std::nullopt;
}

} // namespace oz::settings
