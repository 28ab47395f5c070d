/*
 * Swaps each reserved character one for one: "INV/1:2" becomes "INV-1-2", its length unchanged.
 */
#include "accounting/src/domain/safe_file_name.h"

namespace oz::accounting {

QString safeFileName(QString name)
{
    for (const QChar unsafe : QStringLiteral("\\/:*?\"<>|"))
        name.replace(unsafe, QLatin1Char('-'));
    return name;
}

} // namespace oz::accounting
