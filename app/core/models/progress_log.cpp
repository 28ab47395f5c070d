/*
 * Decodes progress entries, creates new ones locally and writes the body that submits them. An
 * entry made by create already has its id and start time before it is sent. The project is reduced
 * to its id, and the "tasks" list is run through the id reader when decoding but not stored. The
 * overall progress is derived from isCompleted and issue at each call.
 */
#include "core/models/progress_log.h"

#include "core/models/task.h"
#include "core/wire/date_time.h"
#include "core/wire/json_reader.h"
#include "core/wire/json_writer.h"
#include "core/wire/uuid.h"

namespace oz {

ProgressLog ProgressLog::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "ProgressLog");
    ProgressLog log;
    log.id = r.required<QString>("id");
    log.projectId = r.object("project").required<QString>("id");
    log.status = r.required<Status>("status");
    log.description = r.optional<QString>("description");
    log.dueDate = r.optional<DateTime>("dueDate");
    log.startDate = r.required<DateTime>("startDate");
    // More lenient than the status: an issue that is missing, not a text or of an unknown name
    // becomes none instead of failing the whole entry.
    if (const std::optional<tk::JsonNode> issue = r.find("issue"); issue && issue->isText())
        log.issue = enumFromName<ProgressIssue>(issue->textValue()).value_or(ProgressIssue::none);
    log.isCompleted = r.required<bool>("isCompleted");
    log.completedAt = r.optional<DateTime>("completedAt");
    (void)r.list("tasks", &Task::getIdFromJson);
    return log;
}

ProgressLog ProgressLog::create(NewLog fields)
{
    // isCompleted and completedAt keep their defaults, so a new entry reports issues or in
    // progress, depending on the given issue.
    ProgressLog log;
    log.id = Uuid::v4();
    log.projectId = std::move(fields.projectId);
    log.status = fields.status;
    log.description = std::move(fields.description);
    log.dueDate = fields.dueDate;
    log.startDate = DateTime::now();
    log.issue = fields.issue;
    return log;
}

tk::Json ProgressLog::toJson() const
{
    // The start date is not written, though fromJson requires one.
    return JsonWriter()
        .add("id", id)
        .addReference("project", projectId)
        .add("status", status)
        .add("description", description)
        .add("issue", issue)
        .add("dueDate", dueDate)
        .add("isCompleted", isCompleted)
        .add("completedAt", completedAt)
        .take();
}

ProgressStatus ProgressLog::progressStatus() const
{
    // Tested first, so a finished entry that still names an issue counts as completed.
    if (isCompleted)
        return ProgressStatus::completed;
    return hasIssues() ? ProgressStatus::issues : ProgressStatus::inProgress;
}

} // namespace oz
