/*
 * Holds the RowValue operations kept out of the header, chiefly printing reals and date-times, and
 * comparing and hashing date-times. The date-time equal and hash must change together, since
 * values that compare equal have to hash alike.
 */
#include "accounting/src/data/schema/row_value.h"

#include <QLocale>

#include <cmath>

namespace oz::accounting {

tk::Json RowValue<QString>::write(const QString &value, const RowSerializer &)
{
    return value.toStdString();
}

QString RowValue<double>::text(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    // This is the shortest form that reads back as the same double: 5 gives "5" and gets ".0"
    // added, 0.1 stays as it is, and 1e+20 is left alone because of its exponent.
    const QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    const bool whole = !text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e'));
    return whole ? text + QStringLiteral(".0") : text;
}

QString RowValue<QDateTime>::text(const QDateTime &value)
{
    const QString shown = value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    return value.timeSpec() == Qt::UTC ? shown + QLatin1Char('Z') : shown;
}

bool RowValue<QDateTime>::equal(const QDateTime &left, const QDateTime &right)
{
    if (!left.isValid() || !right.isValid())
        return left.isValid() == right.isValid();
    return left.toMSecsSinceEpoch() == right.toMSecsSinceEpoch()
        && (left.timeSpec() == Qt::UTC) == (right.timeSpec() == Qt::UTC);
}

std::size_t RowValue<QDateTime>::hash(const QDateTime &value, std::size_t seed)
{
    // All invalid date-times compare equal, so they share one hash.
    if (!value.isValid())
        return qHash(nullptr, seed);
    return qHashMulti(seed, value.toMSecsSinceEpoch(), value.timeSpec() == Qt::UTC);
}

void failEnumName()
{
    throw WireProblem{kNoEnumValueWithThatName};
}

} // namespace oz::accounting
