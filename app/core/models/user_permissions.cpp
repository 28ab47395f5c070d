/*
 * Decides whether a user may do an action by looking up the role in a fixed table of permissions.
 */
#include "core/models/user_permissions.h"

#include <map>
#include <set>
#include <stdexcept>

namespace oz {
namespace {

// Built on the first call and shared afterwards. Keys match the role exactly, case included.
const std::map<QString, std::set<UserPermission>> &permissionTable()
{
    static const std::map<QString, std::set<UserPermission>> table = {
        {QStringLiteral("admin"),
         {UserPermission::updateTaskStatus, UserPermission::schedulePrintAction, UserPermission::addPrinterAction,
          UserPermission::addProjectAction}},
        {QStringLiteral("production-head"),
         {UserPermission::updateTaskStatus, UserPermission::schedulePrintAction, UserPermission::addPrinterAction}},
        {QStringLiteral("production"), {UserPermission::schedulePrintAction}},
    };
    return table;
}

} // namespace

bool can(const std::optional<User> &user, UserPermission permission)
{
    // A missing user throws instead of being refused, so callers need a signed-in user first.
    if (!user)
        throw std::runtime_error(kRoleCheckWithoutUser);
    const auto found = permissionTable().find(user->role);
    // A role without a row, such as "manager", is refused each permission.
    return found != permissionTable().end() && found->second.contains(permission);
}

} // namespace oz
