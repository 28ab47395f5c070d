#pragma once
// An action that only some roles may take.
#include "core/wire/enum_names.h"

namespace oz {

enum class UserPermission { updateTaskStatus, schedulePrintAction, addPrinterAction, addProjectAction };

template<>
struct EnumNames<UserPermission> {
    static constexpr std::string_view kType = "UserPermission";
    static constexpr std::array<std::string_view, 4> kNames{"updateTaskStatus", "schedulePrintAction", "addPrinterAction", "addProjectAction"};
};

} // namespace oz
