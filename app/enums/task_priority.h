#pragma once
// A task's priority; on the wire the 1-based number (1 normal, 2 high, 3 urgent).
#include "core/wire/enum_names.h"

namespace oz {

enum class TaskPriority { normal, high, urgent };

template<>
struct EnumNames<TaskPriority> {
    static constexpr std::string_view kType = "TaskPriority";
    static constexpr std::array<std::string_view, 3> kNames{"normal", "high", "urgent"};
};

} // namespace oz
