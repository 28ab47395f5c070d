/*
 * Builds an attachment from the server's JSON and derives the failed-upload copy of one.
 */
#include "core/models/task_attachment.h"

#include "core/wire/json_reader.h"

namespace oz {

TaskAttachment TaskAttachment::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "TaskAttachment");
    // The upload progress and failure flag are not named here, so they keep their header defaults:
    // none and false. The initializers must follow the order in which the fields are declared.
    return {.id = r.required<int>("id"),
            .fileName = r.required<QString>("fileName"),
            .url = r.required<QString>("url"),
            .sizeBytes = r.required<qint64>("sizeBytes"),
            .mimeType = r.required<QString>("mimeType"),
            .uploadedByName = r.defaulted<QString>("uploadedByName", QString()),
            .isSpecSheet = r.required<bool>("isSpecSheet"),
            .createdAt = r.required<DateTime>("createdAt"),
            .printSpecs = r.defaulted<int>("printSpecs", 0)};
}

TaskAttachment TaskAttachment::copyWith() const
{
    TaskAttachment copy = *this;
    copy.uploadProgress.reset();
    copy.failed = true;
    return copy;
}

} // namespace oz
