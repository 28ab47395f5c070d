/*
 * Drives a permission gate with users of different roles and checks that its child appears and
 * disappears with them, both at construction and after setUser().
 */
#include "components/permission_gate.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace oz {
namespace {

std::optional<User> watchedUser(const char *role)
{
    return User(std::nullopt, "e@x", "N", role, QStringLiteral("u"));
}

TEST(PermissionGate, ShowsItsChildOnlyWhileTheUsersRoleAllowsIt)
{
    QWidget page;
    auto *allowed = new PermissionGate(UserPermission::schedulePrintAction, watchedUser("production"), new QLabel("Schedule"), &page);
    auto *refused = new PermissionGate(UserPermission::addPrinterAction, watchedUser("production"), new QLabel("Add printer"), &page);
    // isVisible() is true only once every ancestor is shown, so the page must be shown before the
    // checks below mean anything.
    page.show();

    EXPECT_TRUE(allowed->findChild<QLabel *>()->isVisible());
    EXPECT_FALSE(refused->findChild<QLabel *>()->isVisible());
    // A refused gate asks for no room.
    EXPECT_EQ(refused->sizeHint(), QSize(0, 0));

    refused->setUser(watchedUser("production-head")); // the page watched a new role
    EXPECT_TRUE(refused->findChild<QLabel *>()->isVisible());
    EXPECT_NE(refused->sizeHint(), QSize(0, 0));
    allowed->setUser(watchedUser("design"));
    EXPECT_FALSE(allowed->findChild<QLabel *>()->isVisible());
}

} // namespace
} // namespace oz
