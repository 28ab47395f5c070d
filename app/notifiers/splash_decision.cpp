#include "notifiers/splash_decision.h"

namespace oz {

SplashStep stepAfterSessionCheck(const SessionCheck &check, bool organizationIdStored,
                                 const std::optional<QString> &signedInRole)
{
    // Without an answer nothing is known about the session; the organization choice or the
    // role's home would be a guess, so the user signs in again and is told why.
    if (check.serverUnreachable)
        return SplashStep::loginWithError;
    if (check.unreadableReply)
        return SplashStep::loginUnreadable;
    const bool accepted = check.status == LoginStatus::success || check.status == LoginStatus::noOrganization;
    if (accepted && !organizationIdStored)
        return SplashStep::relogin;
    // Exact comparison: a role written "Design" goes home, as the role's own table says.
    if (signedInRole && *signedInRole == QLatin1String("design"))
        return SplashStep::unsupportedPlatform;
    return SplashStep::home;
}

SplashDestination destinationAfterRelogin(ReloginOutcome outcome)
{
    switch (outcome) {
    case ReloginOutcome::answered:
        return SplashDestination::home;
    case ReloginOutcome::notInOrganization:
        return SplashDestination::organizationChoice;
    case ReloginOutcome::serverUnreachable:
        return SplashDestination::loginWithError;
    }
    return SplashDestination::loginWithError;
}

} // namespace oz
