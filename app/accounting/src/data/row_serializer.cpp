/*
 * Holds the default field conversions, each leaving the check of the JSON kind to JsonValue. Only
 * date-times need more, since they arrive in two forms and both must end as local time in whole
 * milliseconds.
 */
#include "accounting/src/data/row_serializer.h"

#include "core/wire/date_time.h"

namespace oz::accounting {

QString RowSerializer::readText(const tk::JsonNode &json) const
{
    return JsonValue<QString>::read(json);
}

qint64 RowSerializer::readInteger(const tk::JsonNode &json) const
{
    return JsonValue<qint64>::read(json);
}

double RowSerializer::readReal(const tk::JsonNode &json) const
{
    return JsonValue<double>::read(json);
}

bool RowSerializer::readBool(const tk::JsonNode &json) const
{
    return JsonValue<bool>::read(json);
}

QDateTime RowSerializer::readDateTime(const tk::JsonNode &json) const
{
    // Only an integer counts as milliseconds; everything else, a real number included, goes to the
    // text reader.
    if (json.isInteger())
        return QDateTime::fromMSecsSinceEpoch(JsonValue<qint64>::read(json), Qt::LocalTime);
    return localTimeOfText(json);
}

tk::Json RowSerializer::writeDateTime(const QDateTime &dateTime) const
{
    return dateTime.toMSecsSinceEpoch();
}

const RowSerializer &RowSerializer::defaults()
{
    static const RowSerializer serializer;
    return serializer;
}

QDateTime RowSerializer::localTimeOfText(const tk::JsonNode &json)
{
    const DateTime moment = JsonValue<DateTime>::read(json);
    // Whole milliseconds toward the past, as the moment's own clock would show them.
    const qint64 microseconds = moment.microsecondsSinceEpoch();
    // Division rounds toward zero, so a negative remainder takes one more off: -1500 microseconds
    // gives -1 - 1 = -2 milliseconds, while -2000 stays -2.
    const qint64 milliseconds = microseconds / 1000 - (microseconds % 1000 < 0 ? 1 : 0);
    return QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::LocalTime);
}

} // namespace oz::accounting
