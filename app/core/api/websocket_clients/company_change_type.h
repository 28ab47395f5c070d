#pragma once
// What a realtime company event changed, selected by position; text form "CompanyChangeType.<name>".
#include "core/wire/enum_names.h"

namespace oz {

enum class CompanyChangeType { created, updated, deleted, statusChanged, activated, deactivated };

template<>
struct EnumNames<CompanyChangeType> {
    static constexpr std::string_view kType = "CompanyChangeType";
    static constexpr std::array<std::string_view, 6> kNames{"created", "updated", "deleted", "statusChanged", "activated", "deactivated"};
    static constexpr std::array<std::string_view, 6> kWireNames{"created", "updated", "deleted", "status_changed", "activated", "deactivated"};
};

} // namespace oz
