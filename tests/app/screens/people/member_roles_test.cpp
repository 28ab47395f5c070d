// The role table's look-ups and the rule of who may change a member's role.
#include "screens/people/member_roles.h"
#include "screens/people/people_tokens.h"
#include "tests/app/screens/people/people_fixtures.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

using namespace people;

// Pins down the shared role table, the look-ups built on it, and the rule that decides who may
// change a member's role. The exact look-up returns a pointer into the table or null, while the
// label, colour, icon and caption look-ups accept a role in other case and have an answer for
// roles outside the table. The permission tests run the yes-or-no answer, the refusal text and the
// own-entry check on the same pairs, so the three cannot drift apart.
TEST(MemberRoles, TheTableHoldsTheSixRolesInChipOrder)
{
    QStringList values;
    for (const Role &role : kRoles())
        values << role.value;
    EXPECT_EQ(values, (QStringList{"admin", "design", "production", "accounts", "delivery", "viewer"}));
    EXPECT_EQ(&kRoles(), &kRoles()) << "built once and shared";
    // The pointer is compared, not the contents: the result must point into the one shared table.
    EXPECT_EQ(roleByValue(QStringLiteral("admin")), &kRoles().front());
    EXPECT_EQ(roleByValue(QStringLiteral("Admin")), nullptr) << "the value look-up is exact";
    EXPECT_EQ(roleByValue(std::nullopt), nullptr);
}

TEST(MemberRoles, LookUpsLowerCaseTheRoleAndFallBackOutsideTheTable)
{
    struct Case {
        const char *role;
        const char *label;
        QRgb colour;
        QRgb pale;
        AppIcon icon;
        const char *caption;
    };
    // "production-head" must not pass for "production" just because it starts that way; it gets
    // the fall-back look. Its label capitalises the first letter only, and an empty role reads "No
    // role".
    const std::vector<Case> cases{
        {"Admin", "Admin", T::kBlue, T::kBlue50, AppIcon::Shield, "Full access"},
        {"DESIGN", "Design", T::kPurple, T::kPurple50, AppIcon::Palette, "Design department"},
        {"accounts", "Accounts", T::kInk2, 0x1A1E293B, AppIcon::AccountTree, "Accounts department"},
        {"delivery", "Delivery", T::kGreen, T::kGreen50, AppIcon::Truck, "Handle deliveries"},
        {"manager", "Manager", T::kSlate500, T::kSlate100, AppIcon::Badge, "Role"},
        {"production-head", "Production-head", T::kSlate500, T::kSlate100, AppIcon::Badge, "Role"},
        {"", "No role", T::kSlate500, T::kSlate100, AppIcon::Badge, "Role"},
    };
    for (const Case &c : cases) {
        const QString role = QString::fromUtf8(c.role);
        EXPECT_EQ(roleLabel(role), c.label) << c.role;
        EXPECT_EQ(roleColor(role), c.colour) << c.role;
        EXPECT_EQ(roleBg(role), c.pale) << c.role;
        EXPECT_EQ(roleIcon(role), c.icon) << c.role;
        EXPECT_EQ(roleCaption(role), c.caption) << c.role;
    }
}

TEST(MemberRoles, OnlyAdminsAndManagersChangeOthersRoles)
{
    const Member designer = memberOf("m2", "Bo Brand", "bo@print.example", "design");
    const Member own = memberOf("m4", "Lee Lead", "LEAD@print.EXAMPLE", "admin");
    struct Case {
        std::optional<User> user;
        // Points at the two members declared above, which have to outlive the cases.
        const Member *member;
        bool may;
        // Empty exactly when the change is allowed, so a refusal always comes with its reason.
        std::optional<QString> refusal;
        bool ownEntry;
    };
    const QString othersOnly = QStringLiteral("Only admins and managers can change roles.");
    const QString notOwn = QStringLiteral("You can\u2019t change your own role.");
    // The design user on their own entry breaks both rules and is told about the own role, so that
    // check comes first. With nobody signed in, no entry counts as own and the general refusal
    // applies.
    const std::vector<Case> cases{
        {signedInAs("Manager"), &designer, true, std::nullopt, false},
        {signedInAs("admin"), &designer, true, std::nullopt, false},
        {signedInAs("ADMIN"), &designer, true, std::nullopt, false},
        {signedInAs("design"), &designer, false, othersOnly, false},
        {signedInAs("production-head"), &designer, false, othersOnly, false},
        // The own entry, its e-mail stored in another case: nobody changes their own role.
        {signedInAs("admin"), &own, false, notOwn, true},
        {signedInAs("design"), &own, false, notOwn, true},
        {std::nullopt, &designer, false, othersOnly, false},
    };
    for (const Case &c : cases) {
        // Names the case in failure messages, including the one without a user.
        const QString who = c.user ? c.user->role : QStringLiteral("nobody");
        EXPECT_EQ(canUpdateRole(*c.member, c.user), c.may) << who.toStdString();
        EXPECT_EQ(roleChangeRefusal(*c.member, c.user), c.refusal) << who.toStdString();
        EXPECT_EQ(isOwnEntry(*c.member, c.user), c.ownEntry) << who.toStdString();
    }
}

} // namespace
} // namespace oz::test
