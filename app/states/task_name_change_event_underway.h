#pragma once
// One local task-name edit waiting for its realtime echo, numbered when it was registered.
namespace oz {

struct TaskNameChangeEventUnderway final {
    int number = 0;
    friend bool operator==(const TaskNameChangeEventUnderway &, const TaskNameChangeEventUnderway &) = default;
};

} // namespace oz
