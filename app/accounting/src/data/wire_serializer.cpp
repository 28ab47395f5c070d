/*
 * Narrows what RowSerializer reads and writes: real numbers and day keys are converted here, other
 * integer input goes to the base class, and a value that does not fit throws WireProblem instead
 * of wrapping.
 */
#include "accounting/src/data/wire_serializer.h"

#include "accounting/src/data/dates.h"

#include <cmath>
#include <limits>

namespace oz::accounting {

qint64 WireSerializer::readInteger(const tk::JsonNode &json) const
{
    if (json.kind() != tk::JsonKind::real)
        return RowSerializer::readInteger(json);
    // Truncating comes before the range test, so 2.9 reads as 2 and -2.9 as -2. A NaN fails both
    // comparisons, which the negated condition turns into a rejection.
    const double truncated = std::trunc(json.numberValue());
    // 2^63 itself is out of range; every double below it converts exactly.
    if (!(truncated >= -9223372036854775808.0 && truncated < 9223372036854775808.0))
        throw WireProblem{"is out of the integer range"};
    return static_cast<qint64>(truncated);
}

QDateTime WireSerializer::readDateTime(const tk::JsonNode &json) const
{
    if (!json.isInteger())
        return localTimeOfText(json);
    const qint64 key = RowSerializer::readInteger(json);
    // The key must fit an int before the cast below, or a large one would wrap into a different
    // day.
    if (key < std::numeric_limits<int>::min() || key > std::numeric_limits<int>::max())
        throw WireProblem{"is not a day key: " + jsonTextForm(json).toStdString()};
    return QDateTime(fromDayKey(int(key)), QTime(0, 0), Qt::LocalTime);
}

tk::Json WireSerializer::writeDateTime(const QDateTime &dateTime) const
{
    return dateTime.toUTC().toString(Qt::ISODateWithMs).toStdString();
}

const WireSerializer &wireSerializer()
{
    static const WireSerializer serializer;
    return serializer;
}

} // namespace oz::accounting
