#pragma once
// What the profile form checks and compares: the name and phone errors, the phone as the
// digits a stored number shows, and whether the typed values differ from the stored ones.
#include <QString>

#include <optional>

namespace oz::settings {

struct ProfileErrors {
    std::optional<QString> name;
    std::optional<QString> phone;
    [[nodiscard]] bool valid() const { return !name && !phone; }
    friend bool operator==(const ProfileErrors &, const ProfileErrors &) = default;
};

inline const QString kNameRequired = QStringLiteral("Name is required");
inline const QString kPhoneInvalid = QStringLiteral("Digits only, 4–15 long");

// The phone without white space and the separators "(", ")", "+", "-" and ".".
[[nodiscard]] QString phoneDigits(const QString &phone);
// Both errors at once: a blank name; a phone that is not empty and not 4 to 15 digits 0 to 9.
[[nodiscard]] ProfileErrors validateProfile(const QString &name, const QString &phone);
// A stored phone written as its decimal digits; empty for none.
[[nodiscard]] QString phoneText(const std::optional<qint64> &phone);
// The trimmed typed values differ from the stored name and phone.
[[nodiscard]] bool profileDirty(const QString &storedName, const std::optional<qint64> &storedPhone, const QString &name,
                                const QString &phone);

} // namespace oz::settings
