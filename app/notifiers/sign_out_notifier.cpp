#include "notifiers/sign_out_notifier.h"

#include "data/login_service.h"

#include <toolkit/async/guarded.h>

namespace oz {

QCoro::Task<> SignOutNotifier::signOut()
{
    if (state().signingOut)
        co_return;
    setState({.signingOut = true});
    // The restart at its end disposes this holder only on a later turn; should the container go
    // sooner, the sign-out still runs to its end.
    co_await tk::guarded(this, LoginService::logout());
    setState({.signingOut = false});
}

} // namespace oz
