/*
 * Builds the holders of the session's user, sign-in, session check and sign-out. The sign-in and
 * the session check are handed the same client companies notifier, so whichever of them runs fills
 * one shared list.
 */
#include "providers/session_provider.h"

#include "core/services/app_session.h"
#include "providers/client_companies_provider.h"

#include <memory>

namespace oz {

const tk::NotifierProvider<CurrentUserNotifier> currentUserProvider{
    [](tk::Ref) { return std::make_unique<CurrentUserNotifier>(); }, {.name = "currentUserProvider"}};

// The epoch is a plain call, not a watched provider, so the value stays as it was when first read.
const tk::Provider<int> sessionEpochProvider{[](tk::Ref) { return AppSession::epoch(); }, {.name = "sessionEpochProvider"}};

const tk::NotifierProvider<SignInNotifier> signInNotifierProvider{
    [](tk::Ref ref) { return std::make_unique<SignInNotifier>(ref.notifier(clientCompaniesProvider)); },
    {.name = "signInNotifierProvider", .autoDispose = true}};

const tk::NotifierProvider<SplashNotifier> splashNotifierProvider{
    [](tk::Ref ref) { return std::make_unique<SplashNotifier>(ref.notifier(clientCompaniesProvider)); },
    {.name = "splashNotifierProvider", .autoDispose = true}};

const tk::NotifierProvider<SignOutNotifier> signOutNotifierProvider{
    [](tk::Ref) { return std::make_unique<SignOutNotifier>(); }, {.name = "signOutNotifierProvider"}};

} // namespace oz
