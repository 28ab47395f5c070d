/*
 * Keeps a member list in step with a realtime client. A request only asks; the list, pushed
 * changes, connection status and the client's errors come back later as queued signals, and each
 * handler publishes a changed copy of the state. Two flags carry requests across connection
 * trouble: m_listWanted marks one the client refused, m_listed that the list was asked for at all.
 * A pushed change passes through liveChangeOf, then updates the list and the selection separately.
 */
#include "notifiers/member_list_notifier.h"

#include "states/live_change.h"

namespace oz {
namespace {

// Created and invited both put a member in the list, deleted and removed both take one out. The
// switch has no default, so a compiler can warn when a new type is left out.
LiveChange liveChangeOf(MemberChangeType type)
{
    switch (type) {
    case MemberChangeType::created:
    case MemberChangeType::invited:
        return LiveChange::added;
    case MemberChangeType::deleted:
    case MemberChangeType::removed:
        return LiveChange::removed;
    case MemberChangeType::updated:
    case MemberChangeType::roleChanged:
        break;
    }
    return LiveChange::changed;
}

} // namespace

MemberListNotifier::MemberListNotifier(std::shared_ptr<MemberWebSocketClient> client, SelectedMemberNotifier *selected)
    : StateNotifier(MemberListState{}), m_client(std::move(client)), m_selected(selected)
{
    // Queued, and tied to this holder: nothing is handled once it is gone.
    connect(m_client.get(), &MemberWebSocketClient::connectionStatus, this, [this](ConnectionStatus status) {
            setState(state().copyWith({.connectionStatus = status}));
            // m_listWanted falls only once listMembers gets through, so a request refused again
            // stays wanted for the next connection.
            if (status == ConnectionStatus::connected && m_listWanted)
                loadMembers();
        }, Qt::QueuedConnection);
    connect(m_client.get(), &MemberWebSocketClient::memberChanges, this,
            [this](const MemberChangeEvent &event) { applyChange(event); }, Qt::QueuedConnection);
    connect(m_client.get(), &MemberWebSocketClient::memberList, this,
            [this](const std::vector<Member> &members) { setState(state().copyWith({.members = members, .isLoading = false, .clearError = true})); },
            Qt::QueuedConnection);
    connect(m_client.get(), &MemberWebSocketClient::reconnected, this, [this] {
        if (m_listed)
            loadMembers();
    }, Qt::QueuedConnection);
    connect(m_client.get(), &MemberWebSocketClient::errors, this,
            [this](const QString &text) { setState(state().copyWith({.isLoading = false, .error = text})); }, Qt::QueuedConnection);
}

void MemberListNotifier::loadMembers()
{
    m_listed = true;
    setState(state().copyWith({.isLoading = true}));
    try {
        m_client->listMembers();
        m_listWanted = false;
    } catch (const std::exception &error) {
        // Asked again once the channel connects; only a channel that gave up shows the refusal.
        m_listWanted = true;
        if (m_client->status() == ConnectionStatus::error)
            setState(state().copyWith({.isLoading = false,
                                       .error = QStringLiteral("Failed to load members: ") + QString::fromUtf8(error.what())}));
    }
}

void MemberListNotifier::subscribeToMember(const QString &memberId)
{
    m_client->subscribeToMember(memberId);
}

void MemberListNotifier::unsubscribeFromMember(const QString &memberId)
{
    m_client->unsubscribeFromMember(memberId);
}

void MemberListNotifier::clearError()
{
    setState(state().copyWith({.clearError = true}));
}

void MemberListNotifier::applyChange(const MemberChangeEvent &event)
{
    if (!mounted())
        return;
    const LiveChange change = liveChangeOf(event.type);
    // No value means the change leaves the list as it is, and nothing is published.
    if (std::optional<std::vector<Member>> members = applyLiveChange(state().members, change, event.memberId, event.member))
        setState(state().copyWith({.members = std::move(*members)}));
    if (!m_selected)
        return;
    // Two layers of optional: no outer value keeps the selection, while an outer value holding
    // none clears it. This is worked out from the selected member, so it can change even when the
    // list did not.
    if (std::optional<std::optional<Member>> selection =
            selectionAfterLiveChange(m_selected->state(), change, event.memberId, event.member))
        m_selected->set(std::move(*selection));
}

} // namespace oz
