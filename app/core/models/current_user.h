#pragma once
// The process-wide slot of the signed-in user: filled by the sign-in service, read by records
// that stamp their creator, emptied by the session restart. GUI thread only. Views and state
// holders read it through currentUserProvider (providers/session_provider.h), which follows
// every change made here.
#include "core/models/user.h"

#include <QObject>

#include <optional>

namespace oz {

class CurrentUserChanges final : public QObject
{
    Q_OBJECT
signals:
    // After every set() and clear(), synchronously.
    void changed();
};

struct CurrentUser final {
    [[nodiscard]] static CurrentUserChanges &changes();
    [[nodiscard]] static const std::optional<User> &value();
    static void set(User user);
    static void clear();
    // The signed-in user; AssignOnceError when nobody is signed in.
    [[nodiscard]] static const User &require();
};

} // namespace oz
