#pragma once
// The signed-in user as state of the session's container. The user itself stays in the one
// process-wide slot (CurrentUser), which the sign-in service and records write; this holder
// follows every change of it and names the transitions screens make.
//
//   m_ref.select(currentUserProvider, &CurrentUserState::role, this, [this](const QString &role) { ... });
//   m_ref.notifier(currentUserProvider).signedIn(edited);
#include "core/models/user.h"

#include <toolkit/state/state_notifier.h>

#include <QCoro/QCoroTask>

#include <optional>

namespace oz {

struct CurrentUserState {
    std::optional<User> user;
    // Counts the changes: two users with one id (a saved profile) are two states.
    int revision = 0;

    [[nodiscard]] QString role() const { return user ? user->role : QString(); }
    friend bool operator==(const CurrentUserState &a, const CurrentUserState &b) { return a.revision == b.revision; }
};

class CurrentUserNotifier final : public tk::StateNotifier<CurrentUserState>
{
public:
    CurrentUserNotifier();

    // Also what a saved profile does: the same user, newer fields.
    void signedIn(User user);
    void signedOut();
    // Asks the server for the signed-in user again (GET "/users/me"): an answer with the user
    // replaces it, so a role set meanwhile shows; any other answer leaves the user as it was.
    [[nodiscard]] QCoro::Task<> reload();

private:
    void follow();
};

} // namespace oz
