#include "notifiers/login_credentials.h"

#include <QRegularExpression>

namespace oz {

LoginCredentials LoginCredentials::fromForm(const QString &email, const QString &password, const QString &displayName)
{
    return {email.toLower().trimmed(), password, displayName.trimmed()};
}

bool isValidEmail(const QString &email)
{
    // The hyphen stands last in its class: PCRE2 refuses a range that starts at a class escape.
    // Top-level labels are not capped at four characters, so ".studio" or ".agency" sign in.
    static const QRegularExpression pattern(QStringLiteral(R"(^[\w.-]+@([\w-]+\.)+[\w-]{2,}$)"));
    return pattern.match(email).hasMatch();
}

std::optional<QString> loginValidationError(bool registering, const LoginCredentials &credentials,
                                            const QString &confirmation)
{
    if (registering) {
        if (credentials.displayName.size() < 4)
            return QStringLiteral("Please enter a display name of at least 4 characters");
        if (credentials.password.isEmpty() || credentials.password != confirmation)
            return QStringLiteral("Passwords do not match");
    }
    if (!isValidEmail(credentials.email) || credentials.password.isEmpty())
        return QStringLiteral("Enter a valid email address and password");
    return std::nullopt;
}

} // namespace oz
