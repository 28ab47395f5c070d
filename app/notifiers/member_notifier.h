#pragma once
// Holds the organization's members for the dashboards: loads them once, answers a look-up of
// one member and changes a member's role. Owned by memberNotifierProvider.
#include "core/repositories/member_repo.h"
#include "states/member_state.h"

#include <toolkit/state/state_notifier.h>

#include <QCoro/QCoroTask>

#include <memory>

namespace oz {

class MemberNotifier final : public tk::StateNotifier<MemberState>
{
public:
    explicit MemberNotifier(std::shared_ptr<const MemberRepo> repo);

    // Loads the members while none are held; returns the held ones. Never fails: a failure is
    // the state's error.
    [[nodiscard]] QCoro::Task<std::vector<Member>> members();
    // A held member without a request; otherwise fetched and added. A failure is in the state
    // and reaches the caller.
    [[nodiscard]] QCoro::Task<Member> getMemberById(QString memberId);
    // After the server's consent the held member takes the role and moves to the end. A
    // failure reaches the caller and leaves the state alone.
    [[nodiscard]] QCoro::Task<> updateMemberRole(QString memberId, QString role);

private:
    std::shared_ptr<const MemberRepo> m_repo;
};

} // namespace oz
