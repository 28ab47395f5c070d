#pragma once
// Where the splash screen sends the user once the stored session has been checked. Pure: the
// screen runs the checks and these functions decide.
#include "enums/login_status.h"

#include <QString>

#include <optional>

namespace oz {

// How the session check ended: an answer of the server (success, noOrganization, failed), or
// no answer at all.
struct SessionCheck {
    LoginStatus status = LoginStatus::failed;
    bool serverUnreachable = false;
    bool unreadableReply = false; // a 200 whose body holds no user
};

// How the re-login ended.
enum class ReloginOutcome {
    answered,          // the server answered, whether success or failed
    notInOrganization, // "User is not part of any organization"
    serverUnreachable, // no answer
};

enum class SplashStep {
    relogin,             // the user has just gained an organization, or has none
    unsupportedPlatform, // a designer on the desktop: the dialog, then sign-in
    home,                // "/home", which the route table resolves by role
    loginWithError,      // the server could not be reached: sign-in, with an error toast
    loginUnreadable,     // the server's answer could not be read: sign-in, with an error toast
};

enum class SplashDestination {
    home,               // "/home"
    organizationChoice, // "/create-join-organization"
    loginWithError,     // "/login", with an error toast
};

// The step after the session check, given whether "organizationId" is stored and the role of
// the user the check signed in (nothing when nobody is signed in).
[[nodiscard]] SplashStep stepAfterSessionCheck(const SessionCheck &check, bool organizationIdStored,
                                               const std::optional<QString> &signedInRole);
[[nodiscard]] SplashDestination destinationAfterRelogin(ReloginOutcome outcome);

} // namespace oz
