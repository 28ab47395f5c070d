/*
 * Plain string helpers that keep no state between calls, apart from one compiled pattern.
 */
#include "screens/settings/settings_text.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace oz::settings {

QString initials(const QString &name)
{
    static const QRegularExpression kSpaces(QStringLiteral("\\s+"));
    const QStringList words = name.trimmed().split(kSpaces, Qt::SkipEmptyParts);
    if (words.isEmpty())
        return QStringLiteral("?");
    QString letters;
    // "ada  king lee" gives "AK", and a single word gives one letter.
    for (qsizetype i = 0; i < std::min<qsizetype>(2, words.size()); ++i)
        letters += words[i].front();
    return letters.toUpper();
}

QString cap(const QString &text)
{
    if (text.isEmpty())
        return text;
    return text.front().toUpper() + text.mid(1);
}

QString withoutExceptionPrefix(QString text)
{
    const qsizetype at = text.indexOf(QStringLiteral("Exception: "));
    // The 11 is the length of "Exception: ". The match may stand anywhere: "Error: Exception: x"
    // becomes "Error: x".
    if (at >= 0)
        text.remove(at, 11);
    return text;
}

} // namespace oz::settings
