#pragma once
// The members page's role table and what it says about a member's role: its label, colours,
// description and icon, looked up by the role lower-cased, with fall-backs for a role outside
// the table. And who may change a member's role: an admin or a manager, never for their own
// entry. Colours are light values; views read them through their theme.
#include "components/app_icon.h"
#include "core/models/member.h"
#include "core/models/user.h"

#include <QColor>
#include <QString>

#include <optional>
#include <vector>

namespace oz::people {

struct Role {
    QString value; // lower case: what a member's role is matched against and what is sent
    QString label;
    QString description;
    QRgb colour;
    QRgb pale; // behind the colour
    AppIcon icon;
};

// The six roles in the order of the role chips and the role picker.
[[nodiscard]] const std::vector<Role> &kRoles();

// The entry whose value is exactly `value` (case counts); none for an absent text.
[[nodiscard]] const Role *roleByValue(const std::optional<QString> &value);
// The invitations page's five roles: the table without accounts, in its order.
[[nodiscard]] const std::vector<Role> &inviteRoles();
// As roleByValue over the invitations page's roles: none for accounts too.
[[nodiscard]] const Role *inviteRoleByValue(const std::optional<QString> &value);
// The entry's label; a role outside the table as stored with its first character upper-cased;
// "No role" for an empty role.
[[nodiscard]] QString roleLabel(const QString &role);
[[nodiscard]] QRgb roleColor(const QString &role); // slate outside the table
[[nodiscard]] QRgb roleBg(const QString &role);    // a pale slate outside the table
[[nodiscard]] AppIcon roleIcon(const QString &role); // a badge outside the table
// The entry's description, "Role" outside the table: the caption of the role's detail row.
[[nodiscard]] QString roleCaption(const QString &role);

// The member's entry is the signed-in user's own: the two e-mails are equal, ignoring case.
[[nodiscard]] bool isOwnEntry(const Member &member, const std::optional<User> &signedIn);
// May the signed-in user change this member's role: not their own, and only as an admin or a
// manager. Nobody signed in may not.
[[nodiscard]] bool canUpdateRole(const Member &member, const std::optional<User> &signedIn);
// Why the signed-in user may not change this member's role; none when they may.
[[nodiscard]] std::optional<QString> roleChangeRefusal(const Member &member, const std::optional<User> &signedIn);

} // namespace oz::people
