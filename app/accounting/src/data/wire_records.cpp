/*
 * Wraps a record id for a request and unwraps the id that a save answers with.
 */
#include "accounting/src/data/wire_records.h"

namespace oz::accounting {

tk::Json idArg(const QString &id)
{
    return {{"id", id.toStdString()}};
}

QString savedIdOf(const tk::Json &result, const char *operation)
{
    // A number is refused, not converted to text.
    if (!result.is_string())
        throw DecodeError(operation, {}, std::string("must answer with a text id, got ") + jsonKindName(result));
    return QString::fromStdString(result.get<std::string>());
}

} // namespace oz::accounting
