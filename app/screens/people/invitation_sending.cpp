/*
 * Judges the text twice around one organization lookup, then sends. The first pass, without an
 * organization, stops a bad address or role before anything is looked up; the second adds the
 * domain rule. Once setBusy(true) has run, each co_return comes after a setBusy(false), so a new
 * exit has to keep that pairing.
 */
#include "screens/people/invitation_sending.h"

#include "components/haptics.h"
#include "components/toast/app_toast.h"
#include "providers/invitation_provider.h"
#include "providers/session_provider.h"
#include "screens/people/invitation_rules.h"

#include <toolkit/async/context_destroyed.h>
#include <toolkit/async/guarded.h>
#include <toolkit/async/guarded_call.h>
#include <toolkit/async/unhandled_error.h>

namespace oz::people {

// The arguments are taken by value because the coroutine suspends on the lookup and on the
// sending, and still needs the text, the role and setBusy when the caller's own expressions may be
// gone.
QCoro::Task<std::optional<QString>> sendByInvitationRules(QObject *context, tk::Ref ref, QString typed, std::optional<QString> role,
                                                          std::function<QCoro::Task<Organization>()> organization,
                                                          std::function<void(bool)> setBusy)
{
    const std::optional<User> &signedIn = ref.read(currentUserProvider).user;
    const std::optional<QString> ownEmail = signedIn ? std::optional<QString>(signedIn->email) : std::nullopt;
    InvitationVerdict verdict = judgeInvitation(typed, role, ownEmail, std::nullopt);
    if (verdict.kind == InvitationVerdict::Kind::refused) {
        AppToast::error(verdict.refusal);
        co_return std::nullopt;
    }
    // Busy from here: a second click while the organization is looked up sends nothing more.
    setBusy(true);
    auto lookup = organization();
    const tk::ErrorHandler onFailure = [](std::exception_ptr error) {
        AppToast::error(QStringLiteral("Couldn't check your organisation. Please try again."), {.subtitle = tk::describeError(error)});
    };
    std::optional<Organization> held = co_await tk::guardedCall(tk::guarded(context, std::move(lookup)), onFailure);
    // The toast for a failed lookup comes from onFailure, so this exit only releases the caller.
    if (!held) {
        setBusy(false);
        co_return std::nullopt;
    }
    verdict = judgeInvitation(typed, role, ownEmail, held);
    // With an organization in hand the verdict can only be refused or send, so a refusal message
    // is there to show.
    if (verdict.kind != InvitationVerdict::Kind::send) {
        setBusy(false);
        AppToast::error(verdict.refusal);
        co_return std::nullopt;
    }
    Haptics::lightImpact();
    const QString address = verdict.address;
    // Both passes refuse an empty role, so it holds a value here.
    auto send = ref.notifier(invitationNotifierProvider).sendInvitation(address, *role);
    const InvitationSendStatus status = co_await tk::guarded(context, std::move(send));
    setBusy(false);
    switch (status) {
    case InvitationSendStatus::success:
        Haptics::mediumImpact();
        AppToast::success(QStringLiteral("Invitation sent to ") + address);
        co_return address;
    case InvitationSendStatus::alreadyPending:
        AppToast::error(QStringLiteral("An invitation to this person is already pending."));
        co_return std::nullopt;
    case InvitationSendStatus::failed:
        break;
    }
    // Reached by the failed status, which breaks out of the switch; the other two cases return
    // from inside it.
    AppToast::error(QStringLiteral("Failed to send invitation. Please try again."));
    co_return std::nullopt;
}

} // namespace oz::people
