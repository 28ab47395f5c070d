/*
 * Reads the shared keys through a JsonReader, which raises the failure for a key of the wrong
 * kind.
 */
#include "change_events/change_event_fields.h"

namespace oz {

void ChangeEventFields::checkEnvelope(const JsonReader &reader)
{
    (void)changes(reader);
    reader.check<DateTime>("timestamp");
}

std::optional<tk::Json> ChangeEventFields::changes(const JsonReader &reader)
{
    // An absent key and an explicit null both give nullopt; an empty object is still a value.
    const std::optional<tk::JsonNode> changes = reader.find("changes");
    if (!changes || changes->isNull())
        return std::nullopt;
    if (!changes->isObject())
        reader.fail("changes", std::string("must be an object, got ") + jsonKindName(*changes));
    return changes->toJson();
}

std::optional<QString> ChangeEventFields::changedBy(const JsonReader &reader)
{
    return reader.optional<QString>("changedBy");
}

} // namespace oz
