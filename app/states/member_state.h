#pragma once
// The organization's members as the dashboards list them, with the phase of the list's load.
// Every copy replaces the error: a copy that names none clears a shown one.
#include "core/models/member.h"
#include "states/load_phase.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace oz {

struct MemberState final {
    struct Changes {
        std::optional<QString> error;
        std::optional<bool> isLoading;
        std::optional<Member> member; // replaces the held one with its id, at the end
        std::optional<std::vector<Member>> members;
        std::optional<LoadPhase> phase;
    };

    [[nodiscard]] MemberState copyWith(Changes changes = {}) const
    {
        MemberState next = *this;
        next.isLoading = changes.isLoading.value_or(isLoading);
        next.error = std::move(changes.error);
        if (changes.members)
            next.members = std::move(*changes.members);
        if (changes.phase)
            next.phase = std::move(*changes.phase);
        if (changes.member) {
            std::erase_if(next.members, [&](const Member &held) { return held.id == changes.member->id; });
            next.members.push_back(std::move(*changes.member));
        }
        return next;
    }

    bool isLoading = false;
    std::optional<QString> error;
    std::vector<Member> members;
    LoadPhase phase; // members()

    friend bool operator==(const MemberState &, const MemberState &) = default;
};

} // namespace oz
