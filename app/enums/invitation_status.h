#pragma once
// The state of an invitation to join an organization.
#include "core/wire/enum_names.h"

namespace oz {

enum class InvitationStatus { pending, accepted, cancelled, expired };

template<>
struct EnumNames<InvitationStatus> {
    static constexpr std::string_view kType = "InvitationStatus";
    static constexpr std::array<std::string_view, 4> kNames{"pending", "accepted", "cancelled", "expired"};
};

} // namespace oz
