#include "notifiers/current_user_notifier.h"

#include "core/models/current_user.h"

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

void CurrentUserNotifier::follow()
{
    setState({.user = CurrentUser::value(), .revision = state().revision + 1});
}

} // namespace oz
