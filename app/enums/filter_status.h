#pragma once
// The active-state filter of the clients list.
#include "core/wire/enum_names.h"

namespace oz {

enum class FilterStatus { all, active, inactive };

template<>
struct EnumNames<FilterStatus> {
    static constexpr std::string_view kType = "FilterStatus";
    static constexpr std::array<std::string_view, 3> kNames{"all", "active", "inactive"};
};

} // namespace oz
