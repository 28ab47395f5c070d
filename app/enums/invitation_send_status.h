#pragma once
// The outcome of sending an invitation; screens test the position (0, 1, 2).
#include "core/wire/enum_names.h"

namespace oz {

enum class InvitationSendStatus { success, failed, alreadyPending };

template<>
struct EnumNames<InvitationSendStatus> {
    static constexpr std::string_view kType = "InvitationSendStatus";
    static constexpr std::array<std::string_view, 3> kNames{"success", "failed", "alreadyPending"};
};

} // namespace oz
