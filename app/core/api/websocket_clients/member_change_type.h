#pragma once
// What a realtime member event changed, selected by position; text form "MemberChangeType.<name>".
#include "core/wire/enum_names.h"

namespace oz {

enum class MemberChangeType { created, updated, deleted, roleChanged, invited, removed };

template<>
struct EnumNames<MemberChangeType> {
    static constexpr std::string_view kType = "MemberChangeType";
    static constexpr std::array<std::string_view, 6> kNames{"created", "updated", "deleted", "roleChanged", "invited", "removed"};
    static constexpr std::array<std::string_view, 6> kWireNames{"created", "updated", "deleted", "role_changed", "invited", "removed"};
};

} // namespace oz
