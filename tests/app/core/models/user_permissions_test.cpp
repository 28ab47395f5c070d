/*
 * Checks which role may perform which action, and that asking without a user raises an error
 * instead of answering no.
 */
#include "core/models/user_permissions.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace oz {
namespace {

// Listed by hand, so a new permission stays untested until it is added here.
constexpr UserPermission kEveryPermission[] = {UserPermission::updateTaskStatus, UserPermission::schedulePrintAction,
                                               UserPermission::addPrinterAction, UserPermission::addProjectAction};

TEST(UserPermissions, ByExactRole)
{
    struct Row {
        const char *role;
        std::set<UserPermission> allowed;
    };
    // Roles match exactly: a capital letter or a trailing space loses all rights. "Admin" gets
    // nothing here, although User::isAdmin() accepts that spelling.
    const Row rows[] = {
        {"admin", {UserPermission::updateTaskStatus, UserPermission::schedulePrintAction, UserPermission::addPrinterAction,
                   UserPermission::addProjectAction}},
        {"production-head", {UserPermission::updateTaskStatus, UserPermission::schedulePrintAction, UserPermission::addPrinterAction}},
        {"production", {UserPermission::schedulePrintAction}},
        {"Admin", {}},
        {"production ", {}},
        {"design", {}},
        {"", {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.role);
        const std::optional<User> user = User(std::nullopt, "e@x", "N", row.role, QStringLiteral("u"));
        // Goes through all four permissions, so a right that the row does not list must be
        // refused.
        for (const UserPermission permission : kEveryPermission)
            EXPECT_EQ(can(user, permission), row.allowed.contains(permission)) << int(permission);
    }
}

TEST(UserPermissions, WithoutAUserTheQuestionFails)
{
    for (const UserPermission permission : kEveryPermission) {
        try {
            (void)can(std::nullopt, permission);
            // Reached just when can() returned normally; without it the test would pass in
            // silence.
            ADD_FAILURE() << "no error for " << int(permission);
        } catch (const std::runtime_error &error) {
            EXPECT_STREQ(error.what(), kRoleCheckWithoutUser);
        }
    }
}

} // namespace
} // namespace oz
