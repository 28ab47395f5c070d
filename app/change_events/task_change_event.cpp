/*
 * Decodes one pushed change key by key through a single JsonReader, so one bad key fails the whole
 * event.
 */
#include "change_events/task_change_event.h"

#include "change_events/change_event_fields.h"

namespace oz {

TaskChangeEvent TaskChangeEvent::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "TaskChangeEvent");
    TaskChangeEvent event;
    // Names match by position: "project_deleted" is at index 8 of the table, as deleteProject is
    // in the enum.
    event.type = ChangeEventFields::type<TaskChangeType>(r, EnumNames<TaskChangeType>::kWireNames);
    event.taskId = r.optional<int>("taskId");
    if (r.has("task"))
        event.task = r.decodeWith("task", &Task::fromJson);
    event.changes = ChangeEventFields::changes(r);
    if (r.has("project"))
        event.project = r.decodeWith("project", &Project::fromJson);
    (void)ChangeEventFields::changedBy(r);
    r.check<DateTime>("timestamp");
    return event;
}

} // namespace oz
