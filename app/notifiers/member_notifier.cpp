/*
 * Answers member queries from the held state first and goes to the repository for what is not
 * there. Progress and results are published through the state, which is read again after a wait
 * because it may have changed meanwhile. A failed list load stays in the state, while a failed
 * look-up or role change reaches the caller.
 */
#include "notifiers/member_notifier.h"

#include <toolkit/async/guarded.h>

#include <algorithm>

namespace oz {

MemberNotifier::MemberNotifier(std::shared_ptr<const MemberRepo> repo) : StateNotifier(MemberState{}), m_repo(std::move(repo)) {}

QCoro::Task<std::vector<Member>> MemberNotifier::members()
{
    // An empty list counts as not loaded, so an organization without members is asked for again at
    // the next call.
    if (state().members.empty()) {
        setState(state().copyWith({.error = state().error, .phase = LoadPhase::loading()}));
        try {
            auto fetch = tk::guarded(this, m_repo->getOrganizationMembers());
            std::vector<Member> loaded = co_await fetch;
            setState(state().copyWith({.isLoading = false, .members = std::move(loaded), .phase = LoadPhase::loaded()}));
        } catch (const std::exception &error) {
            const QString text = QString::fromUtf8(error.what());
            setState(state().copyWith({.error = text, .isLoading = false, .phase = LoadPhase::failed(text)}));
        }
    }
    co_return state().members;
}

QCoro::Task<Member> MemberNotifier::getMemberById(QString memberId)
{
    const auto held = std::ranges::find_if(state().members, [&](const Member &member) { return member.id == memberId; });
    if (held != state().members.end())
        co_return *held;
    setState(state().copyWith({.isLoading = true}));
    try {
        Member member = co_await tk::guarded(this, m_repo->getMemberById(memberId));
        setState(state().copyWith({.isLoading = false, .member = member}));
        co_return member;
    } catch (const std::exception &error) {
        setState(state().copyWith({.error = QString::fromUtf8(error.what()), .isLoading = false}));
        throw;
    }
}

QCoro::Task<> MemberNotifier::updateMemberRole(QString memberId, QString role)
{
    co_await tk::guarded(this, m_repo->updateMemberRole(memberId, role));
    // Searched after the wait, since the iterator points into the state's own list. For a member
    // that is not held, the new role exists on the server only.
    const auto held = std::ranges::find_if(state().members, [&](const Member &member) { return member.id == memberId; });
    if (held == state().members.end())
        co_return;
    Member changed = *held;
    changed.role = role;
    setState(state().copyWith({.member = std::move(changed)}));
}

} // namespace oz
