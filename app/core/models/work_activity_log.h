#pragma once
// A task's work activity logs travel as references; only their ids are kept on the task.
#include <toolkit/channels/json.h>

namespace oz {

struct WorkActivityLog final {
    // The entry's "id", a required integer.
    [[nodiscard]] static int getIdFromJson(const tk::Json &json);

    friend bool operator==(const WorkActivityLog &, const WorkActivityLog &) = default;
};

} // namespace oz
