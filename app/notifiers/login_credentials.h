#pragma once
// What the sign-in form sends and the local checks it makes before calling the server: the
// e-mail trimmed and lower-cased, the password exactly as typed, the display name trimmed.
#include <QString>

#include <optional>

namespace oz {

struct LoginCredentials {
    QString email;
    QString password;
    QString displayName;

    // The form's fields as typed, made ready to send.
    [[nodiscard]] static LoginCredentials fromForm(const QString &email, const QString &password,
                                                   const QString &displayName);
    friend bool operator==(const LoginCredentials &, const LoginCredentials &) = default;
};

// A local part of letters, digits, underscores, points and hyphens, an "@", labels each
// followed by a point, and a last label of at least two such characters.
[[nodiscard]] bool isValidEmail(const QString &email);

// The error toast text that stops the form, or nothing when it may be sent. Registering also
// checks the display name and that the password was confirmed.
[[nodiscard]] std::optional<QString> loginValidationError(bool registering, const LoginCredentials &credentials,
                                                          const QString &confirmation);

} // namespace oz
