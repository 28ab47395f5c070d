#include "change_events/change_event_fields.h"

namespace oz {

void ChangeEventFields::checkEnvelope(const JsonReader &reader)
{
    (void)changes(reader);
    reader.check<DateTime>("timestamp");
}

std::optional<tk::Json> ChangeEventFields::changes(const JsonReader &reader)
{
    std::optional<tk::Json> changes = reader.optional<tk::Json>("changes");
    if (changes && !changes->is_object())
        reader.fail("changes", std::string("must be an object, got ") + jsonKindName(*changes));
    return changes;
}

std::optional<QString> ChangeEventFields::changedBy(const JsonReader &reader)
{
    return reader.optional<QString>("changedBy");
}

} // namespace oz
