#pragma once
// The session's one sign-out, as a state holder: every sign-out button of every page sends this
// intent through its page's Ref. It tells the server, forgets the stored token and the user's
// basic preferences, and restarts the session on "/login", which replaces this holder's
// container on the next event-loop turn. Owned by signOutNotifierProvider.
#include <toolkit/state/state_notifier.h>

#include <QCoro/QCoroTask>

namespace oz {

struct SignOutState {
    bool signingOut = false;
    friend bool operator==(const SignOutState &, const SignOutState &) = default;
};

class SignOutNotifier final : public tk::StateNotifier<SignOutState>
{
public:
    SignOutNotifier() : StateNotifier(SignOutState{}) {}

    // Never fails: a server that cannot be reached still sees the session end. A call while a
    // sign-out runs sends nothing more and ends at once; the running one ends the session for all.
    [[nodiscard]] QCoro::Task<> signOut();
};

} // namespace oz
