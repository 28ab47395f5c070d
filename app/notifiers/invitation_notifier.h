#pragma once
// Holds the invitations: sends and cancels one, loads the organization's once, loads the
// signed-in user's own at most every 20 s and accepts one. Failures land in the state's error;
// only a cancel also fails its caller. Owned by invitationNotifierProvider.
#include "core/repositories/invitation_repo.h"
#include "states/invitation_state.h"

#include <toolkit/state/state_notifier.h>

#include <QCoro/QCoroTask>

#include <chrono>
#include <memory>

namespace oz {

class InvitationNotifier final : public tk::StateNotifier<InvitationState>
{
public:
    // How long an accept waits for another invitation operation before giving up.
    static constexpr std::chrono::seconds kAcceptWaitLimit{30};
    static inline const char *kStillBusy = "Another invitation task is still running. Please try again.";

    explicit InvitationNotifier(std::shared_ptr<const InvitationRepository> repo);

    [[nodiscard]] QCoro::Task<InvitationSendStatus> sendInvitation(QString email, QString role);
    // The held invitation with that id becomes cancelled and moves to the end of the list. A
    // failure is shown in the state and goes to the caller.
    [[nodiscard]] QCoro::Task<> cancelInvitation(QString invitationId);
    // Loads the organization's invitations once per sign-in and merges them into the held ones
    // (InvitationState::mergedWith); returns the held ones.
    [[nodiscard]] QCoro::Task<std::vector<Invitation>> fetchInvitations();
    // Does nothing while another operation runs or within 20 s of the last successful load.
    [[nodiscard]] QCoro::Task<> fetchMyInvitations();
    // Marks the invitation accepted, or cancelled when the server refuses it; on a failure
    // without an answer it stays pending. The outcome is in `success` and `error`.
    [[nodiscard]] QCoro::Task<> acceptInvitation(Invitation invitation);

private:
    std::shared_ptr<const InvitationRepository> m_repo;
    bool m_organizationInvitationsLoaded = false;
};

} // namespace oz
