#pragma once
// The REST requests of the inbox: the recent page with its counts, pages before and after an
// inbox id, and marking activities seen. Stateless; held by the session's activityRepoProvider.
#include "core/models/inbox_page.h"

#include <QCoro/QCoroTask>

namespace oz {

class ActivityRepo final
{
public:
    static constexpr int kPageSize = 20;
    static inline const char *kMarkSeenFailed = "Failed to mark inbox message(s) as seen";

    // GET "/activities/inbox"; any status but 200 fails "Failed to load inbox: " and the body.
    [[nodiscard]] QCoro::Task<InboxPage> fetchRecentInbox() const;
    [[nodiscard]] QCoro::Task<InboxPage> getInboxBefore(int id) const;
    [[nodiscard]] QCoro::Task<InboxPage> getInboxAfter(int id) const;
    // POST "/activities/mark-seen" {"activityIds":[id]}; only 200 is success.
    [[nodiscard]] QCoro::Task<> markSeen(int activityId) const;
};

} // namespace oz
