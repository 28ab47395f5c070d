#pragma once
// The outcome of signing in or of checking the session.
#include "core/wire/enum_names.h"

namespace oz {

enum class LoginStatus { success, failed, noOrganization };

template<>
struct EnumNames<LoginStatus> {
    static constexpr std::string_view kType = "LoginStatus";
    static constexpr std::array<std::string_view, 3> kNames{"success", "failed", "noOrganization"};
};

} // namespace oz
