/*
 * Converts a material log entry from and to JSON. The user and the task arrive as nested objects
 * but are reduced to their ids here, so the struct holds references and no copies of those
 * records. toJson writes them back through addReference.
 */
#include "core/models/material_log.h"

#include "core/models/project.h"
#include "core/models/user.h"
#include "core/wire/json_reader.h"
#include "core/wire/json_writer.h"

namespace oz {

MaterialLog MaterialLog::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "MaterialLog");
    MaterialLog log;
    log.id = r.required<int>("id");
    log.description = r.required<QString>("description");
    log.quantity = r.required<int>("quantity");
    log.width = r.required<double>("width");
    log.height = r.required<double>("height");
    const std::optional<tk::JsonNode> loggedBy = r.find("loggedBy");
    // A missing "loggedBy" and one that yields no id both become none here, so a single check
    // covers the two cases.
    const std::optional<QString> loggedById = loggedBy ? User::getIdFromJson(*loggedBy) : std::nullopt;
    if (!loggedById)
        r.fail("loggedBy", "must be an object with a text \"id\"");
    // The dereference relies on fail not returning; were it to return, an empty optional would be
    // read here.
    log.loggedBy = *loggedById;
    // The task is optional, but once the key is there its content has to decode.
    if (r.has("task"))
        log.task = r.decodeWith("task", &Project::getIdFromJson);
    log.dateCreated = r.required<DateTime>("dateCreated");
    // Unknown names, other spellings included, fall back to added.
    log.type = enumFromName<MaterialLogType>(r.required<QString>("type").toStdString()).value_or(MaterialLogType::added);
    return log;
}

tk::Json MaterialLog::toJson() const
{
    return JsonWriter()
        .add("id", id)
        .add("description", description)
        .add("quantity", quantity)
        .add("width", width)
        .add("height", height)
        .addReference("loggedBy", loggedBy)
        .addReference("task", task)
        .add("dateCreated", dateCreated)
        .add("type", type)
        .take();
}

} // namespace oz
