#pragma once
// Holds the inbox window of the session: the recent page with the server's counts, pages of
// newer and older activities around an item on screen, and marking an activity seen. The feed
// sends its intents here (the first fill, a check, an end on screen) and the holder's paging
// rules decide what is asked of the server. Loads never fail towards the caller: they end
// loading and set `error`. Owned by inboxNotifierProvider.
#include "core/repositories/activity_repo.h"
#include "states/inbox_state.h"

#include <toolkit/state/state_notifier.h>

#include <QCoro/QCoroTask>

#include <memory>

namespace oz {

class InboxNotifier final : public tk::StateNotifier<InboxState>
{
public:
    // More than this many items on the recent page means older ones exist.
    static constexpr int kFullRecentPage = 60;
    static inline const char *kNewerFailed = "Failed to load newer messages";
    static inline const char *kOlderFailed = "Failed to load older messages";

    explicit InboxNotifier(std::shared_ptr<const ActivityRepo> repo);

    // Skipped (0) while a load runs; otherwise the number of items of the recent page.
    [[nodiscard]] QCoro::Task<int> getRecent();
    [[nodiscard]] QCoro::Task<std::vector<InboxItem>> getInboxAfter(int id);
    [[nodiscard]] QCoro::Task<std::vector<InboxItem>> getInboxBefore(int id);
    // Reloads the recent page when the window's end still matches what the server reported.
    [[nodiscard]] QCoro::Task<int> getInboxItems();
    // Never fails: a refused mark leaves the item unseen.
    [[nodiscard]] QCoro::Task<> markActivitySeen(int activityId);

    // A feed's first fill: the recent page for a holder that never loaded (it has no markers to
    // reload from), otherwise getInboxItems. The number of items it brought.
    [[nodiscard]] QCoro::Task<int> fill();
    // The recent page again, one check at a time (`paging.checking` meanwhile).
    [[nodiscard]] QCoro::Task<> checkForNew();
    // An end of the held window is on screen: the page beyond it, unless InboxPaging holds it
    // back or there is nothing to page from (no item held; older, while none more exist). The
    // items the page brought; none when it did not page.
    [[nodiscard]] QCoro::Task<std::vector<InboxItem>> endShown(InboxEnd end);

private:
    [[nodiscard]] QCoro::Task<std::vector<InboxItem>> loadPage(int id, NewMessageState direction);
    void apply(InboxStateChange change) { setState(state().copyWith(std::move(change))); }
    void setPaging(InboxPaging paging);

    std::shared_ptr<const ActivityRepo> m_repo;
};

} // namespace oz
