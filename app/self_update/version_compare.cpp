/*
 * Splits versions into numbers and compares those, so that 1.0.10 ranks above 1.0.9, which text
 * order would reverse. Both versions are parsed whole before the comparison, so a bad part throws
 * even where an earlier part would have decided.
 */
#include "self_update/version_compare.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <stdexcept>

namespace oz {
namespace {

constexpr qsizetype kComparedParts = 3;

QList<qulonglong> partsOf(const QString &version)
{
    QList<qulonglong> parts;
    // An empty version splits into one empty part and so throws.
    for (const QString &text : version.split(QLatin1Char('.'))) {
        bool ok = false;
        const qulonglong part = text.toULongLong(&ok, 10);
        // toULongLong accepts blanks and a sign; a version part is digits only.
        const bool digitsOnly = !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        });
        if (!ok || !digitsOnly)
            throw std::invalid_argument(QStringLiteral("Invalid version part \"%1\" in \"%2\"").arg(text, version).toStdString());
        parts.append(part);
    }
    // "1.2" becomes 1, 2, 0, so the comparison can index three parts without a check.
    while (parts.size() < kComparedParts)
        parts.append(0);
    return parts;
}

} // namespace

bool isNewerVersion(const QString &base, const QString &candidate)
{
    const QList<qulonglong> from = partsOf(base);
    const QList<qulonglong> to = partsOf(candidate);
    for (qsizetype i = 0; i < kComparedParts; ++i) {
        if (to[i] != from[i])
            return to[i] > from[i];
    }
    return false;
}

} // namespace oz
