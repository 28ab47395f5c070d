#pragma once
// The stage recorded by a project progress log.
#include "core/wire/enum_names.h"

namespace oz {

enum class Status { planning, design, production, finishing, application, finished, cancelled };

template<>
struct EnumNames<Status> {
    static constexpr std::string_view kType = "Status";
    static constexpr std::array<std::string_view, 7> kNames{"planning", "design", "production", "finishing", "application", "finished", "cancelled"};
};

} // namespace oz
