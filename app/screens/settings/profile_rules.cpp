/*
 * Pure checks and conversions for the profile form, free of widgets.
 */
#include "screens/settings/profile_rules.h"

#include <QRegularExpression>

namespace oz::settings {

QString phoneDigits(const QString &phone)
{
    // The hyphen is escaped to stand for itself and not for a range. "+30 (210) 123-4567" becomes
    // "302101234567".
    static const QRegularExpression kSeparators(QStringLiteral("[\\s()+\\-.]"));
    return QString(phone).remove(kSeparators);
}

ProfileErrors validateProfile(const QString &name, const QString &phone)
{
    static const QRegularExpression kDigits(QStringLiteral("^[0-9]{4,15}$"));
    const QString digits = phoneDigits(phone);
    // The length is judged after separators are gone: "12-34" passes with four digits, "1-2-3"
    // fails with three.
    return {.name = name.trimmed().isEmpty() ? std::optional<QString>(kNameRequired) : std::nullopt,
            .phone = !digits.isEmpty() && !kDigits.match(digits).hasMatch() ? std::optional<QString>(kPhoneInvalid) : std::nullopt};
}

QString phoneText(const std::optional<qint64> &phone)
{
    return phone ? QString::number(*phone) : QString();
}

bool profileDirty(const QString &storedName, const std::optional<qint64> &storedPhone, const QString &name, const QString &phone)
{
    // Phones are compared as text, so "30 210" differs from a stored 30210.
    return name.trimmed() != storedName || phone.trimmed() != phoneText(storedPhone);
}

} // namespace oz::settings
