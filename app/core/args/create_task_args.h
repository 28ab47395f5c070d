#pragma once
// Route argument of "/desktop/design-create-task": the project that gets the new task.
#include <QString>

namespace oz {

struct CreateTaskArgs {
    QString projectId;

    friend bool operator==(const CreateTaskArgs &, const CreateTaskArgs &) = default;
};

} // namespace oz
