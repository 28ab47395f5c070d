/*
 * Tracks page requests per end of the window: started raises the flag and stamps the time, ended
 * lowers only the flag, so mayStart still measures from the start.
 */
#include "states/inbox_paging.h"

namespace oz {

bool InboxPaging::mayStart(InboxEnd end, const DateTime &now) const
{
    const std::optional<DateTime> &last = end == InboxEnd::newer ? newerStarted : olderStarted;
    // Started at 0 ms and ended at 300, an end is refused at 799 and allowed at 800.
    return !isLoading(end) && (!last || now - *last >= kGap);
}

InboxPaging InboxPaging::started(InboxEnd end, const DateTime &now) const
{
    InboxPaging next = *this;
    (end == InboxEnd::newer ? next.loadingNewer : next.loadingOlder) = true;
    (end == InboxEnd::newer ? next.newerStarted : next.olderStarted) = now;
    return next;
}

InboxPaging InboxPaging::ended(InboxEnd end) const
{
    InboxPaging next = *this;
    (end == InboxEnd::newer ? next.loadingNewer : next.loadingOlder) = false;
    return next;
}

} // namespace oz
