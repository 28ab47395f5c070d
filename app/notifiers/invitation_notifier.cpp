/*
 * Carries invitation requests to the repository and their outcomes into one shared state. A
 * request raises the loading flag, awaits the server and publishes the result with the flag
 * lowered; the held list is read again after the wait, so changes made meanwhile count. Only
 * accepting and loading the user's own invitations look at the flag before they start. A marker
 * kept beside the state turns later organization loads into plain reads of what is held.
 */
#include "notifiers/invitation_notifier.h"

#include "core/repositories/general_error.h"
#include "utils/exception_text.h"

#include <toolkit/async/clock.h>
#include <toolkit/async/guarded.h>

#include <QDebug>

#include <algorithm>

namespace oz {
InvitationNotifier::InvitationNotifier(std::shared_ptr<const InvitationRepository> repo)
    : StateNotifier(InvitationState{}), m_repo(std::move(repo))
{
}

QCoro::Task<InvitationSendStatus> InvitationNotifier::sendInvitation(QString email, QString role)
{
    // Success is reset first, so the result of an earlier operation is not read as the outcome of
    // this one.
    setState(state().copyWith(true, {.success = false}));
    try {
        InvitationResponse response = co_await tk::guarded(this, m_repo->sendInvitation(email, role));
        setState(state().copyWith(false, {.invitation = response.data, .success = true}));
        // The status goes only to the caller; the state counts a response that arrives without an
        // exception as a success, whatever its status.
        co_return response.status;
    } catch (const std::exception &error) {
        qDebug().noquote() << "error:" << error.what();
        setState(state().copyWith(false, {.error = textOf(error)}));
    }
    co_return InvitationSendStatus::failed;
}

QCoro::Task<> InvitationNotifier::cancelInvitation(QString invitationId)
{
    setState(state().copyWith(true));
    try {
        auto cancel = tk::guarded(this, m_repo->cancelInvitation(invitationId));
        co_await cancel;
    } catch (const std::exception &error) {
        setState(state().copyWith(false, {.error = textOf(error)}));
        throw;
    }
    InvitationState::Changes cancelled{.success = true};
    // Searched after the await, because the list may have changed while the server worked. Nothing
    // suspends between here and the copy, so the iterator stays valid.
    const auto held = std::ranges::find(state().invitations, invitationId, &Invitation::id);
    // An invitation this holder never listed is cancelled on the server all the same.
    if (held != state().invitations.end()) {
        cancelled.invitation = *held;
        cancelled.invitation->status = InvitationStatus::cancelled;
    }
    setState(state().copyWith(false, std::move(cancelled)));
}

QCoro::Task<std::vector<Invitation>> InvitationNotifier::fetchInvitations()
{
    setState(state().copyWith(true));
    if (m_organizationInvitationsLoaded) {
        setState(state().copyWith(false));
        co_return state().invitations;
    }
    try {
        std::vector<Invitation> loaded = co_await tk::guarded(this, m_repo->getOrganizationInvitations());
        // Set only once the answer is in: a failed load leaves it false, and the next call asks
        // the server again.
        m_organizationInvitationsLoaded = true;
        // Loaded whatever is held: one sent from the members sheet before must not hide the rest.
        setState(state().copyWith(false, {.invitations = state().mergedWith(std::move(loaded))}));
    } catch (const std::exception &error) {
        setState(state().copyWith(false, {.error = textOf(error)}));
    }
    co_return state().invitations;
}

QCoro::Task<> InvitationNotifier::fetchMyInvitations()
{
    if (state().isLoading || !state().canFetchCurrentUserInvitations(tk::Clock::current().now()))
        co_return;
    setState(state().copyWith(true));
    try {
        std::vector<Invitation> invitations = co_await tk::guarded(this, m_repo->getMyInvitations());
        // The interval counts from the answer, not from the call: a request sent at 12:00:00 and
        // answered at 12:00:04 stores 12:00:04.
        setState(state().copyWith(false, {.invitations = std::move(invitations),
                                          .lastGetUserInvitations = tk::Clock::current().now()}));
    } catch (const std::exception &error) {
        // The time stays as it was, so the next call may try again at once.
        setState(state().copyWith(false, {.error = textOf(error)}));
    }
}

QCoro::Task<> InvitationNotifier::acceptInvitation(Invitation invitation)
{
    tk::Clock &clock = tk::Clock::current();
    // One deadline covers the whole wait. With a look at the flag about once a second, an accept
    // that starts at 0 s gives up at the first look at or after 30 s and sends nothing.
    const QDateTime giveUpAt = clock.now().addSecs(kAcceptWaitLimit.count());
    while (state().isLoading) {
        if (clock.now() >= giveUpAt) {
            // The flag belongs to the operation still running, so its value is passed on instead
            // of being lowered here.
            setState(state().copyWith(state().isLoading, {.error = QString::fromLatin1(kStillBusy)}));
            co_return;
        }
        qDebug().noquote() << "waiting for another invitation task to finish";
        co_await tk::guarded(this, clock.sleep(std::chrono::seconds(1)));
    }
    // Nothing suspends between the last look at the flag and raising it, so of two accepts waiting
    // on one thread the first to wake goes ahead and the other keeps waiting.
    setState(state().copyWith(true));
    try {
        co_await tk::guarded(this, m_repo->acceptInvitation(invitation.token));
        invitation.status = InvitationStatus::accepted;
        setState(state().copyWith(false, {.invitation = invitation, .success = true}));
    } catch (const GeneralError &refused) {
        // Only the server's refusal ends the invitation; a failure without an answer leaves
        // it pending, to be accepted again.
        invitation.status = InvitationStatus::cancelled;
        setState(state().copyWith(false, {.error = textOf(refused), .invitation = invitation, .success = false}));
    } catch (const std::exception &error) {
        setState(state().copyWith(false, {.error = textOf(error), .success = false}));
    }
}

} // namespace oz
