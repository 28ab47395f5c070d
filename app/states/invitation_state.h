#pragma once
// The invitations the holder knows, the organization's and the signed-in user's own in one
// list, with the outcome of the last operation. Every copy replaces the error: a copy that
// names none clears a shown one.
#include "core/models/invitation.h"

#include <QDateTime>

#include <chrono>
#include <optional>
#include <vector>

namespace oz {

struct InvitationState final {
    // The user's own invitations are asked for at most this often.
    static constexpr std::chrono::seconds kUserInvitationsInterval{20};

    struct Changes {
        std::optional<QString> error;
        std::optional<Invitation> invitation; // replaces the held one with its id, at the end
        std::optional<std::vector<Invitation>> invitations;
        std::optional<QDateTime> lastGetUserInvitations;
        std::optional<bool> success;
    };

    [[nodiscard]] InvitationState copyWith(bool loading, Changes changes = {}) const;
    // Whether the user's own invitations were last fetched more than 20 s before `now`.
    [[nodiscard]] bool canFetchCurrentUserInvitations(const QDateTime &now) const;
    // `loaded` in its order, then the held invitations it does not list: the server's copy of an
    // invitation replaces the held one with its id.
    [[nodiscard]] std::vector<Invitation> mergedWith(std::vector<Invitation> loaded) const;
    // The held invitations addressed to `email`, compared exactly.
    [[nodiscard]] std::vector<Invitation> getUserInvitations(const QString &email) const;

    bool isLoading = false;
    std::vector<Invitation> invitations;
    std::optional<QString> error;
    bool success = false;
    std::optional<QDateTime> lastGetUserInvitations;

    friend bool operator==(const InvitationState &, const InvitationState &) = default;
};

} // namespace oz
