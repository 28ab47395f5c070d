#pragma once
// The server's answer to a confirmed upload: the stored attachment. Its "changes" object is
// checked to be an object and not kept.
#include "core/models/task_attachment.h"

namespace oz {

struct AttachmentConfirmResponse final {
    [[nodiscard]] static AttachmentConfirmResponse fromJson(const tk::JsonNode &json);

    TaskAttachment result;

    friend bool operator==(const AttachmentConfirmResponse &, const AttachmentConfirmResponse &) = default;
};

} // namespace oz
