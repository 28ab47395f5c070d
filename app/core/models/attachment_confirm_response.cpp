/*
 * Reads the envelope of a confirmed upload and leaves the attachment under "result" to
 * TaskAttachment's own decoder.
 */
#include "core/models/attachment_confirm_response.h"

#include "core/wire/json_reader.h"

namespace oz {

AttachmentConfirmResponse AttachmentConfirmResponse::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "AttachmentConfirmResponse");
    (void)r.optionalObject("changes");
    return {.result = r.decodeWith("result", &TaskAttachment::fromJson)};
}

} // namespace oz
