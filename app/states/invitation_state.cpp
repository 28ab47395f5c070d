/*
 * Folds the outcome of an invitation request into the held list and answers questions about it. A
 * fetched list can first pass through mergedWith, which keeps held entries it lacks, before
 * copyWith stores it.
 */
#include "states/invitation_state.h"

#include <algorithm>

namespace oz {

InvitationState InvitationState::copyWith(bool loading, Changes changes) const
{
    InvitationState next{
        .isLoading = loading,
        .invitations = changes.invitations ? std::move(*changes.invitations) : invitations,
        .error = std::move(changes.error),
        .success = changes.success.value_or(success),
        .lastGetUserInvitations = changes.lastGetUserInvitations ? changes.lastGetUserInvitations : lastGetUserInvitations,
    };
    if (changes.invitation) {
        // Runs after a given list was taken over, so the single invitation wins over an entry with
        // its id there too.
        std::erase_if(next.invitations, [&](const Invitation &held) { return held.id == changes.invitation->id; });
        next.invitations.push_back(std::move(*changes.invitation));
    }
    return next;
}

bool InvitationState::canFetchCurrentUserInvitations(const QDateTime &now) const
{
    // Strictly more than the interval: 20000 ms after the last fetch is refused, 20001 passes, and
    // a `now` earlier than that fetch is refused.
    return !lastGetUserInvitations ||
           lastGetUserInvitations->msecsTo(now) > std::chrono::milliseconds(kUserInvitationsInterval).count();
}

std::vector<Invitation> InvitationState::mergedWith(std::vector<Invitation> loaded) const
{
    // The search also sees entries appended by this loop, so held duplicates of one id are added
    // once.
    for (const Invitation &held : invitations)
        if (std::ranges::find(loaded, held.id, &Invitation::id) == loaded.end())
            loaded.push_back(held);
    return loaded;
}

std::vector<Invitation> InvitationState::getUserInvitations(const QString &email) const
{
    std::vector<Invitation> mine;
    std::ranges::copy_if(invitations, std::back_inserter(mine), [&](const Invitation &invitation) { return invitation.email == email; });
    return mine;
}

} // namespace oz
