/*
 * Percent-encodes a text as UTF-8: "a/b c" becomes "a%2Fb%20c".
 */
#include "core/repositories/path_segment.h"

#include <QUrl>

namespace oz {

QString pathSegment(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

} // namespace oz
