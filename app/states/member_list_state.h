#pragma once
// The live member list of the members directory, fed by the realtime member client. A copy
// keeps every field its changes do not name: an error stays until a copy clears it.
#include "change_events/connection_status.h"
#include "core/models/member.h"

#include <optional>
#include <vector>

namespace oz {

struct MemberListState final {
    struct Changes {
        std::optional<std::vector<Member>> members;
        std::optional<bool> isLoading;
        std::optional<QString> error;
        std::optional<ConnectionStatus> connectionStatus;
        bool clearError = false; // wins over `error`
    };

    [[nodiscard]] MemberListState copyWith(Changes changes) const
    {
        MemberListState next = *this;
        if (changes.members)
            next.members = std::move(*changes.members);
        next.isLoading = changes.isLoading.value_or(isLoading);
        if (changes.clearError)
            next.error.reset();
        else if (changes.error)
            next.error = std::move(changes.error);
        next.connectionStatus = changes.connectionStatus.value_or(connectionStatus);
        return next;
    }

    std::vector<Member> members;
    bool isLoading = false;
    std::optional<QString> error;
    ConnectionStatus connectionStatus = ConnectionStatus::disconnected;

    friend bool operator==(const MemberListState &, const MemberListState &) = default;
};

} // namespace oz
