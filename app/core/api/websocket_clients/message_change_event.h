#pragma once
// A realtime change of a message of a task discussion, pushed on "/messages". Immutable; the
// message holder compares `changedBy` with the signed-in user's id.
#include "core/api/websocket_clients/message_change_type.h"
#include "core/models/message.h"

#include <toolkit/json/json.h>
#include <toolkit/json/json_node.h>

#include <QtCore/QString>

#include <optional>

namespace oz {

struct MessageChangeEvent final {
    // Throws DecodeError; "timestamp" and "changes" are checked, not kept.
    [[nodiscard]] static MessageChangeEvent fromJson(const tk::JsonNode &json);

    MessageChangeType type = MessageChangeType::updated;
    int messageId = 0;
    std::optional<Message> message;
    std::optional<QString> changedBy;
};

} // namespace oz
