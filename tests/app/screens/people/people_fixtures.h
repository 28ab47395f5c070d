#pragma once
// Members and signed-in users as the people pages' tests build them.
#include "core/models/member.h"
#include "core/models/user.h"

#include <toolkit/json/json.h>
#include <toolkit/json/json_node.h>

#include <optional>
#include <vector>

namespace oz::test {

inline tk::Json memberRecord(const char *id, const char *name, const char *email, const char *role,
                             const char *createdAt = "2024-03-01T08:00:00.000Z")
{
    return {{"id", id}, {"name", name}, {"email", email}, {"role", role}, {"createdAt", createdAt}};
}

inline Member memberOf(const char *id, const char *name, const char *email, const char *role,
                       const char *createdAt = "2024-03-01T08:00:00.000Z", std::vector<int> openTasks = {})
{
    Member member = Member::fromJson(tk::JsonNode(memberRecord(id, name, email, role, createdAt)));
    member.activeTaskIds = std::move(openTasks);
    return member;
}

inline User signedInAs(const QString &role, const QString &email = QStringLiteral("lead@print.example"))
{
    return User(std::nullopt, email, QStringLiteral("Lee Lead"), role, QStringLiteral("u1"), QStringLiteral("org1"));
}

// A small team: an admin, a designer with open tasks, a member whose role is outside the table.
inline std::vector<Member> smallTeam()
{
    return {memberOf("m1", "ada lovelace", "ada@print.example", "admin", "2024-01-05T09:00:00Z", {4, 8}),
            memberOf("m2", "Bo Brand", "bo@print.example", "design", "2024-12-25T10:00:00Z", {7}),
            memberOf("m3", "Cy", "cy@print.example", "manager", "2025-03-07T11:00:00Z"),
            memberOf("m4", "Lee Lead", "Lead@Print.example", "production", "2023-06-30T12:00:00Z")};
}

} // namespace oz::test
