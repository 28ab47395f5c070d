#pragma once
// The process-wide slot of the signed-in user: filled by the sign-in service, read by records
// that stamp their creator and by most screens, emptied by the session restart. GUI thread only.
#include "core/models/user.h"

#include <optional>

namespace oz {

struct CurrentUser final {
    [[nodiscard]] static const std::optional<User> &value();
    static void set(User user);
    static void clear();
    // The signed-in user; AssignOnceError when nobody is signed in.
    [[nodiscard]] static const User &require();
};

} // namespace oz
