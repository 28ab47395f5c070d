#pragma once
// What a role may do: the permission question asked of the user a screen watched. Roles match
// exactly ("Admin" is not "admin"); a role outside the table may do none of it.
//
//   m_gate->setUser(state.user);                         // PermissionGate asks can() itself
//   if (can(user, UserPermission::addPrinterAction)) ...
#include "core/models/user.h"
#include "enums/user_permission.h"

#include <optional>

namespace oz {

inline constexpr const char *kRoleCheckWithoutUser = "Role checking can only be done if the user is logged in";

// Throws std::runtime_error(kRoleCheckWithoutUser) without a user: the question has no answer
// outside a session.
[[nodiscard]] bool can(const std::optional<User> &user, UserPermission permission);

} // namespace oz
