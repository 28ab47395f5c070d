/*
 * Splits a name at blanks and joins the upper-cased first characters: "ana de la cruz" gives
 * "ADLC".
 */
#include "core/models/username_essentials.h"

#include <QtCore/QStringList>

namespace oz {

QString UsernameEssentials::initials(const QString &name)
{
    QString result;
    for (const QString &piece : name.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (result.size() >= 4)
            break;
        result += piece.front().toUpper();
    }
    return result;
}

} // namespace oz
