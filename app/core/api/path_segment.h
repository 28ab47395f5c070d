#pragma once
// A text placed in a request path as one segment: every character that could end the segment
// or start a query ("/", "?", "#", "%", blanks…) is percent-encoded, so a barcode "A/B?c" is
// requested as "…/A%2FB%3Fc" and never reaches another route.
#include <QString>
#include <QUrl>

namespace oz {

[[nodiscard]] inline QString pathSegment(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

} // namespace oz
