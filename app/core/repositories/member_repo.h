#pragma once
// The REST requests of the organization's members: all of them, one by id, and a role change.
// Stateless; held by memberRepoProvider. Failures are GeneralErrors.
#include "core/models/member.h"

#include <QCoro/QCoroTask>

#include <vector>

namespace oz {

class MemberRepo final
{
public:
    [[nodiscard]] QCoro::Task<std::vector<Member>> getOrganizationMembers() const;
    [[nodiscard]] QCoro::Task<Member> getMemberById(QString memberId) const;
    // A refusal fails with the server's "message".
    [[nodiscard]] QCoro::Task<> updateMemberRole(QString memberId, QString role) const;
};

} // namespace oz
