/*
 * Mirrors the process-wide user slot into this holder's state. signedIn and signedOut write only
 * to the slot; its change signal then runs follow, which does the publishing. reload relies on the
 * same path.
 */
#include "notifiers/current_user_notifier.h"

#include "core/models/current_user.h"
#include "data/login_service.h"

#include <toolkit/async/guarded.h>

#include <QDebug>

namespace oz {

CurrentUserNotifier::CurrentUserNotifier() : StateNotifier(CurrentUserState{.user = CurrentUser::value()})
{
    connect(&CurrentUser::changes(), &CurrentUserChanges::changed, this, &CurrentUserNotifier::follow);
}

void CurrentUserNotifier::signedIn(User user)
{
    CurrentUser::set(std::move(user));
}

void CurrentUserNotifier::signedOut()
{
    CurrentUser::clear();
}

QCoro::Task<> CurrentUserNotifier::reload()
{
    // The session check stores the user it is answered with; this holder follows the store.
    const IsLoggedInStatus check = co_await tk::guarded(this, LoginService::isLoggedIn());
    if (check.loginStatus() == LoginStatus::failed)
        qInfo().noquote() << "[CurrentUserNotifier] The user was not read again:"
                          << (check.isServerUnreachable() ? "the server did not answer" : "the server refused the session");
}

void CurrentUserNotifier::follow()
{
    // States compare by revision alone, so the count must rise with each change: a user edited at
    // revision 3 is published as 4, where another 3 would compare equal.
    setState({.user = CurrentUser::value(), .revision = state().revision + 1});
}

} // namespace oz
