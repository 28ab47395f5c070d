#pragma once
// The state of one sign-in session, on the session scope's container. Sign-out replaces the
// container, so none of it is reset by hand: the next session builds it afresh.
//
// - currentUserProvider: the signed-in user (follows the process-wide slot; transitions
//   signedIn / signedOut).
// - sessionEpochProvider: the epoch this container was built for.
// - signInNotifierProvider, splashNotifierProvider: the sign-in and the session check, one per
//   screen that listens (disposed once it is gone, so a screen shown again starts afresh); both
//   load the session's client companies (clientCompaniesProvider).
// - signOutNotifierProvider: the one sign-out every page's sign-out button sends.
#include "notifiers/current_user_notifier.h"
#include "notifiers/sign_in_notifier.h"
#include "notifiers/sign_out_notifier.h"
#include "notifiers/splash_notifier.h"

#include <toolkit/state/notifier_provider.h>
#include <toolkit/state/provider.h>

namespace oz {

extern const tk::NotifierProvider<CurrentUserNotifier> currentUserProvider;
extern const tk::Provider<int> sessionEpochProvider;
extern const tk::NotifierProvider<SignInNotifier> signInNotifierProvider;
extern const tk::NotifierProvider<SplashNotifier> splashNotifierProvider;

extern const tk::NotifierProvider<SignOutNotifier> signOutNotifierProvider;

} // namespace oz
