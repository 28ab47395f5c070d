#pragma once
// What the inbox feed has asked the holder for beyond its first fill: a check of the recent
// page, and a page beyond either end of the held window. One request of each kind runs at a
// time, and a page at an end starts no sooner than kGap after the last one at that end started,
// so a feed scrolled back and forth over its end asks once. A value inside InboxState.
#include "core/wire/date_time.h"

#include <chrono>
#include <optional>

namespace oz {

enum class InboxEnd { newer, older };

struct InboxPaging {
    static constexpr std::chrono::milliseconds kGap{800};

    bool checking = false;
    bool loadingNewer = false;
    bool loadingOlder = false;
    std::optional<DateTime> newerStarted;
    std::optional<DateTime> olderStarted;

    [[nodiscard]] bool isLoading(InboxEnd end) const { return end == InboxEnd::newer ? loadingNewer : loadingOlder; }
    // None of that end runs, and the last one there started kGap or more before `now`.
    [[nodiscard]] bool mayStart(InboxEnd end, const DateTime &now) const;
    [[nodiscard]] InboxPaging started(InboxEnd end, const DateTime &now) const;
    [[nodiscard]] InboxPaging ended(InboxEnd end) const;

    friend bool operator==(const InboxPaging &, const InboxPaging &) = default;
};

} // namespace oz
