#pragma once
// One message of a task's discussion, from the message replies and the realtime message events.
#include "core/models/record_color.h"
#include "core/wire/date_time.h"

#include <toolkit/json/json.h>
#include <toolkit/json/json_node.h>

#include <QtCore/QString>

#include <optional>

namespace oz {

struct Message final {
    // Needs a "user" object; its "id" wins over a top-level "userId", the "task" object's "id"
    // over a top-level "taskId".
    [[nodiscard]] static Message fromJson(const tk::JsonNode &json);
    // The sending body: "message", "taskId", "date".
    [[nodiscard]] tk::Json toJson() const;

    [[nodiscard]] QString authorInitials() const;

    int id = 0;
    QString message;
    DateTime date;
    QString userId;
    int taskId = 0;
    std::optional<RecordColor> userColor;
    QString userName;

    friend bool operator==(const Message &, const Message &) = default;
};

} // namespace oz
