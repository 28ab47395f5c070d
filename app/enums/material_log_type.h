#pragma once
// What a material log records against a task.
#include "core/wire/enum_names.h"

namespace oz {

enum class MaterialLogType { added, removed, transferred };

template<>
struct EnumNames<MaterialLogType> {
    static constexpr std::string_view kType = "MaterialLogType";
    static constexpr std::array<std::string_view, 3> kNames{"added", "removed", "transferred"};
};

} // namespace oz
