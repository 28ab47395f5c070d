/*
 * Reads just the id from a log entry, ignoring its other members.
 */
#include "core/models/work_activity_log.h"

#include "core/wire/json_reader.h"

namespace oz {

int WorkActivityLog::getIdFromJson(const tk::JsonNode &json)
{
    return JsonReader(json, "WorkActivityLog").required<int>("id");
}

} // namespace oz
