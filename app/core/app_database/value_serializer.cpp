/*
 * Supplies the default serializer, one shared instance whose functions write texts as UTF-8 and
 * date-times as numbers.
 */
#include "core/app_database/value_serializer.h"

namespace oz {

const ValueSerializer &ValueSerializer::defaults()
{
    static const ValueSerializer serializer{
        [](const QString &text) { return tk::Json(text.toStdString()); },
        [](const QDateTime &dateTime) { return tk::Json(dateTime.toMSecsSinceEpoch()); },
    };
    return serializer;
}

} // namespace oz
