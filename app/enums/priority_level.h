#pragma once
// A project's priority; on the wire its position (0 low, 1 medium, 2 high).
#include "core/wire/enum_names.h"

namespace oz {

enum class PriorityLevel { low, medium, high };

template<>
struct EnumNames<PriorityLevel> {
    static constexpr std::string_view kType = "PriorityLevel";
    static constexpr std::array<std::string_view, 3> kNames{"low", "medium", "high"};
};

} // namespace oz
