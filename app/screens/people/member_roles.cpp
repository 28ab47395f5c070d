/*
 * Holds the role table and answers questions about a role and about who may change it. Lookups
 * return pointers into tables that are built once and stay unchanged, so these can be kept, and
 * null means the role has no entry. The label, colour, icon and caption functions lower-case the
 * role and supply a fall-back for null. The permission functions don't use the table: they compare
 * the signed-in user's e-mail and role directly.
 */
#include "screens/people/member_roles.h"

#include "screens/people/people_tokens.h"

namespace oz::people {

const std::vector<Role> &kRoles()
{
    // Built on the first call. For the accounts entry, the mask clears the ink's alpha byte and
    // 0x1A puts in 26 of 255, about 10 %.
    static const std::vector<Role> roles{
        {QStringLiteral("admin"), QStringLiteral("Admin"), QStringLiteral("Full access"), T::kBlue, T::kBlue50,
         AppIcon::Shield},
        {QStringLiteral("design"), QStringLiteral("Design"), QStringLiteral("Design department"), T::kPurple,
         T::kPurple50, AppIcon::Palette},
        {QStringLiteral("production"), QStringLiteral("Production"), QStringLiteral("Print & production"), T::kAmber,
         T::kAmber50, AppIcon::Printer},
        // Ink at 10 % behind ink.
        {QStringLiteral("accounts"), QStringLiteral("Accounts"), QStringLiteral("Accounts department"), T::kInk2,
         (T::kInk2 & 0x00FFFFFFu) | 0x1A000000u, AppIcon::AccountTree},
        {QStringLiteral("delivery"), QStringLiteral("Delivery"), QStringLiteral("Handle deliveries"), T::kGreen,
         T::kGreen50, AppIcon::Truck},
        {QStringLiteral("viewer"), QStringLiteral("Viewer"), QStringLiteral("Read-only"), T::kSlate500, T::kSlate100,
         AppIcon::Eye},
    };
    return roles;
}

namespace {

// The result points into the list passed in, so that list must outlive it; both callers pass a
// static one.
const Role *roleIn(const std::vector<Role> &roles, const std::optional<QString> &value)
{
    if (!value)
        return nullptr;
    for (const Role &role : roles) {
        if (role.value == *value)
            return &role;
    }
    return nullptr;
}

} // namespace

const Role *roleByValue(const std::optional<QString> &value)
{
    return roleIn(kRoles(), value);
}

const std::vector<Role> &inviteRoles()
{
    static const std::vector<Role> roles = [] {
        // A filtered copy, so its entries are other objects than those in kRoles(): compare roles
        // from the two lists by value, not by pointer.
        std::vector<Role> five = kRoles();
        std::erase_if(five, [](const Role &role) { return role.value == QLatin1String("accounts"); });
        return five;
    }();
    return roles;
}

const Role *inviteRoleByValue(const std::optional<QString> &value)
{
    return roleIn(inviteRoles(), value);
}

namespace {

// Stored roles may vary in case: "Admin" finds the "admin" entry.
const Role *roleOf(const QString &role)
{
    return roleByValue(role.toLower());
}

} // namespace

QString roleLabel(const QString &role)
{
    if (const Role *entry = roleOf(role))
        return entry->label;
    if (role.isEmpty())
        return QStringLiteral("No role");
    // Only the first character changes: "manager", which has no entry, becomes "Manager", and
    // "superVisor" becomes "SuperVisor".
    return role.left(1).toUpper() + role.mid(1);
}

QRgb roleColor(const QString &role)
{
    const Role *entry = roleOf(role);
    return entry ? entry->colour : T::kSlate500;
}

QRgb roleBg(const QString &role)
{
    const Role *entry = roleOf(role);
    return entry ? entry->pale : T::kSlate100;
}

AppIcon roleIcon(const QString &role)
{
    const Role *entry = roleOf(role);
    return entry ? entry->icon : AppIcon::Badge;
}

QString roleCaption(const QString &role)
{
    const Role *entry = roleOf(role);
    return entry ? entry->description : QStringLiteral("Role");
}

bool isOwnEntry(const Member &member, const std::optional<User> &signedIn)
{
    // With nobody signed in, no entry is anyone's own.
    return signedIn && signedIn->email.toLower() == member.email.toLower();
}

bool canUpdateRole(const Member &member, const std::optional<User> &signedIn)
{
    // The own entry is ruled out before the role is looked at, so an admin can't change their own
    // role either.
    if (!signedIn || isOwnEntry(member, signedIn))
        return false;
    // "manager" is accepted here although the table has no such role, so this can't be replaced by
    // a table lookup.
    const QString role = signedIn->role.toLower();
    return role == QLatin1String("admin") || role == QLatin1String("manager");
}

std::optional<QString> roleChangeRefusal(const Member &member, const std::optional<User> &signedIn)
{
    if (canUpdateRole(member, signedIn))
        return std::nullopt;
    // The own entry is tested before the general reason, so a viewer looking at their own entry is
    // told about that. With nobody signed in, the last text is the answer.
    if (isOwnEntry(member, signedIn))
        return QStringLiteral("You can\u2019t change your own role.");
    return QStringLiteral("Only admins and managers can change roles.");
}

} // namespace oz::people
