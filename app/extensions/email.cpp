/*
 * Tests addresses by their text alone: one function counts the "@" signs, the other looks the
 * domain up in a fixed set.
 */
#include "extensions/email.h"

#include <QtCore/QSet>

namespace oz {

bool EmailStringExtension::isEmail(const QString &text)
{
    return text.count(QLatin1Char('@')) == 1;
}

bool EmailStringExtension::isPrivateEmail(const QString &text)
{
    static const QSet<QString> kWebmail{"gmail.com",   "yahoo.com",    "outlook.com", "hotmail.com",
                                        "live.com",    "aol.com",      "icloud.com",  "mail.com",
                                        "gmx.com",     "protonmail.com", "zoho.com",  "yandex.com"};
    // Lower-casing lets "Gmail.COM" match; without an "@", lastIndexOf gives -1 and the whole text
    // is looked up.
    const QString domain = text.mid(text.lastIndexOf(QLatin1Char('@')) + 1).toLower();
    return !kWebmail.contains(domain);
}

} // namespace oz
