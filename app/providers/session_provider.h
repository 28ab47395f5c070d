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
#include "core/services/app_session.h"
#include "notifiers/current_user_notifier.h"
#include "notifiers/sign_in_notifier.h"
#include "notifiers/sign_out_notifier.h"
#include "notifiers/splash_notifier.h"
#include "providers/client_companies_provider.h"

#include <toolkit/state/notifier_provider.h>
#include <toolkit/state/provider.h>

#include <memory>

namespace oz {

inline const tk::NotifierProvider<CurrentUserNotifier> currentUserProvider{
    [](tk::Ref) { return std::make_unique<CurrentUserNotifier>(); }, {.name = "currentUserProvider"}};

inline const tk::Provider<int> sessionEpochProvider{[](tk::Ref) { return AppSession::epoch(); },
                                                    {.name = "sessionEpochProvider"}};

inline const tk::NotifierProvider<SignInNotifier> signInNotifierProvider{
    [](tk::Ref ref) { return std::make_unique<SignInNotifier>(ref.notifier(clientCompaniesProvider)); },
    {.name = "signInNotifierProvider", .autoDispose = true}};

inline const tk::NotifierProvider<SplashNotifier> splashNotifierProvider{
    [](tk::Ref ref) { return std::make_unique<SplashNotifier>(ref.notifier(clientCompaniesProvider)); },
    {.name = "splashNotifierProvider", .autoDispose = true}};

inline const tk::NotifierProvider<SignOutNotifier> signOutNotifierProvider{
    [](tk::Ref) { return std::make_unique<SignOutNotifier>(); }, {.name = "signOutNotifierProvider"}};

} // namespace oz
