/*
 * Loads the activity inbox page by page and keeps rows, boundary ids, counts and paging marks in
 * one state. getRecent fetches the recent page, loadPage the rows after or before a given id. fill
 * and getInboxItems decide from the held ids whether the recent page is needed; checkForNew and
 * endShown wrap the loads in paging marks that hold back overlapping calls. A std::exception from
 * a load ends as an error in the state and an empty result.
 */
#include "notifiers/inbox_notifier.h"

#include <toolkit/async/guarded.h>

#include <QDebug>

namespace oz {

InboxNotifier::InboxNotifier(std::shared_ptr<const ActivityRepo> repo) : StateNotifier(InboxState{}), m_repo(std::move(repo)) {}

QCoro::Task<int> InboxNotifier::getRecent()
{
    // The caller gets 0 for an empty page, for a failure and when another load is running, so 0
    // alone does not mean an empty inbox.
    if (state().isLoading)
        co_return 0;
    apply({.isLoading = true});
    try {
        auto request = m_repo->fetchRecentInbox();
        InboxPage page = co_await tk::guarded(this, std::move(request));
        // Counted before the items are moved out below. hasMore depends on it: one row short of
        // kFullRecentPage already means that no older page is expected.
        const int count = int(page.items.size());
        apply({.isLoading = false,
               .firstInboxMessageId = page.firstInboxId,
               .hasMore = count >= kFullRecentPage,
               .lastInboxMessageId = page.lastInboxId,
               .newItems = std::move(page.items),
               .totalCount = page.totalCount.value_or(0),
               .unseenCount = page.unseenCount.value_or(0)});
        co_return count;
    } catch (const std::exception &error) {
        const QString text = QString::fromUtf8(error.what());
        qInfo().noquote() << "[inbox_provider, get recent inbox] error:" << text;
        apply({.isLoading = false, .error = text});
    }
    co_return 0;
}

QCoro::Task<std::vector<InboxItem>> InboxNotifier::getInboxAfter(int id)
{
    return loadPage(id, NewMessageState::messagesAfter);
}

QCoro::Task<std::vector<InboxItem>> InboxNotifier::getInboxBefore(int id)
{
    return loadPage(id, NewMessageState::messagesBefore);
}

QCoro::Task<std::vector<InboxItem>> InboxNotifier::loadPage(int id, NewMessageState direction)
{
    const bool newer = direction == NewMessageState::messagesAfter;
    apply({.isLoading = true});
    try {
        auto request = newer ? m_repo->getInboxAfter(id) : m_repo->getInboxBefore(id);
        const InboxPage page = co_await tk::guarded(this, std::move(request));
        // An empty older page is the end of the inbox: nothing older is asked for until the
        // recent page is loaded again.
        const bool reachedEnd = !newer && page.items.empty();
        apply({.isLoading = false,
               .firstInboxMessageId = page.firstInboxId,
               .hasMore = reachedEnd ? std::optional<bool>(false) : std::nullopt,
               .lastInboxMessageId = page.lastInboxId,
               .newItemState = direction,
               .newItems = page.items});
        co_return page.items;
    } catch (const std::exception &error) {
        qInfo().noquote() << (newer ? "error loading message after:" : "error loading message before:")
                          << QString::fromUtf8(error.what());
    }
    // Reached only after a failure. The state gets a fixed text for the direction; the exception's
    // own text goes only to the log.
    apply({.isLoading = false, .error = QString::fromLatin1(newer ? kNewerFailed : kOlderFailed)});
    co_return {};
}

QCoro::Task<int> InboxNotifier::getInboxItems()
{
    const InboxState &held = state();
    // With 40 as the newest held id and 38 reported, nothing is fetched; with 40 and 40 the recent
    // page is loaded. When both are absent, the oldest held id has to equal a reported first id
    // instead.
    if (held.newestHeldId() != held.lastInboxMessageId) {
        qInfo().noquote() << "[inbox provider] newer items are held than the server last reported";
        co_return 0;
    }
    if (held.lastInboxMessageId)
        co_return co_await getRecent();
    if (held.oldestHeldId() != held.firstInboxMessageId || !held.firstInboxMessageId) {
        qInfo().noquote() << "[inbox provider] nothing to reload";
        co_return 0;
    }
    co_return co_await getRecent();
}

QCoro::Task<> InboxNotifier::markActivitySeen(int activityId)
{
    try {
        auto request = m_repo->markSeen(activityId);
        co_await tk::guarded(this, std::move(request));
        // Marked only once the request has succeeded; after a failure the row stays as it was.
        setState(state().markAsSeen(activityId));
    } catch (const std::exception &error) {
        qInfo().noquote() << "Error marking activity as seen:" << QString::fromUtf8(error.what());
    }
}

QCoro::Task<int> InboxNotifier::fill()
{
    const InboxState &held = state();
    const bool neverLoaded = held.newItems.empty() && !held.lastInboxMessageId && !held.firstInboxMessageId;
    // One fill is enough: reloading the recent page again would bring the same rows back for ever
    // when they do not fill the feed, and older rows come with the last row's paging.
    if (neverLoaded)
        co_return co_await getRecent();
    co_return co_await getInboxItems();
}

QCoro::Task<> InboxNotifier::checkForNew()
{
    if (state().paging.checking)
        co_return;
    InboxPaging paging = state().paging;
    paging.checking = true;
    setPaging(paging);
    (void)co_await getRecent();
    // Read afresh, since endShown may have changed the paging during the wait; writing back the
    // earlier copy would undo that.
    paging = state().paging;
    paging.checking = false;
    setPaging(paging);
}

QCoro::Task<std::vector<InboxItem>> InboxNotifier::endShown(InboxEnd end)
{
    const DateTime now = DateTime::now();
    // With ids 12 to 40 held, the newer end asks after 40 and the older end before 12. Without
    // held rows there is no id to start from, and a false hasMore stops only the older end.
    const std::optional<int> from = end == InboxEnd::newer ? state().newestHeldId() : state().oldestHeldId();
    if (!from || (end == InboxEnd::older && !state().hasMore) || !state().paging.mayStart(end, now))
        co_return {};
    setPaging(state().paging.started(end, now));
    auto loading = loadPage(*from, end == InboxEnd::newer ? NewMessageState::messagesAfter : NewMessageState::messagesBefore);
    std::vector<InboxItem> added = co_await std::move(loading);
    setPaging(state().paging.ended(end));
    co_return added;
}

void InboxNotifier::setPaging(InboxPaging paging)
{
    InboxState next = state();
    next.paging = paging;
    setState(std::move(next));
}

} // namespace oz
