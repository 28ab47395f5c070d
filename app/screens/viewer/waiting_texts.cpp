/*
 * Derives the short texts from a user or a name, each with a fallback for missing input, and keeps
 * no state.
 */
#include "screens/viewer/waiting_texts.h"

#include "core/models/username_essentials.h"

#include <QRegularExpression>
#include <QStringList>

namespace oz {

QString initials(const QString &text)
{
    static const QRegularExpression kSpaces(QStringLiteral("\\s+"));
    const QString trimmed = text.trimmed();
    const QStringList words = trimmed.split(kSpaces, Qt::SkipEmptyParts);
    // "anna" gives "A", and a text of blanks only gives "?".
    if (words.size() < 2)
        return trimmed.isEmpty() ? QStringLiteral("?") : trimmed.left(1).toUpper();
    // Later words are ignored: "anna maria smith" gives "AM".
    return (words[0].left(1) + words[1].left(1)).toUpper();
}

QString personLetter(const std::optional<User> &user)
{
    // Initials such as "AB" hold no blank, so initials() takes them as one word and leaves "A".
    return user ? initials(UsernameEssentials::initials(user->name)) : QStringLiteral("?");
}

QString organizationLetter(const QString &name)
{
    return name.isEmpty() ? QStringLiteral("O") : name.left(1).toUpper();
}

QString welcomeTitle(const std::optional<User> &user)
{
    // Repeated or leading blanks give no empty first word.
    const QStringList words = user ? user->name.split(QLatin1Char(' '), Qt::SkipEmptyParts) : QStringList();
    // A name made of spaces only also ends up as "there".
    return QStringLiteral("Welcome, %1!").arg(words.isEmpty() ? QStringLiteral("there") : words.front());
}

} // namespace oz
