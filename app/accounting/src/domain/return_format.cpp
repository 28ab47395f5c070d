/*
 * Gives a return format's name, bare or after "ReturnFormat.", in the enumerator's own spelling.
 */
#include "accounting/src/domain/return_format.h"

namespace oz::accounting {

QString name(ReturnFormat format)
{
    switch (format) {
    case ReturnFormat::uaeVat201: return QStringLiteral("uaeVat201");
    case ReturnFormat::ksaVat: return QStringLiteral("ksaVat");
    case ReturnFormat::ukNineBox: return QStringLiteral("ukNineBox");
    case ReturnFormat::summary: return QStringLiteral("summary");
    }
    // The cases above must cover every enumerator: reaching this line is undefined behaviour.
    Q_UNREACHABLE();
    return {};
}

QString toString(ReturnFormat format)
{
    return QStringLiteral("ReturnFormat.") + name(format);
}

} // namespace oz::accounting
