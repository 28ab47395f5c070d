#pragma once
// Route argument of "/task" and "/desktop/design-task-details": the task to open.
namespace oz {

struct TaskArgs {
    int taskId = 0;

    friend bool operator==(const TaskArgs &, const TaskArgs &) = default;
};

} // namespace oz
