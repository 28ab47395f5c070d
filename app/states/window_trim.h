#pragma once
// The bounded windows of the message and inbox holders: lists ordered newest first that make
// room for a page before it is merged in. Room is made at the far end for the page's direction
// (the oldest items when newer ones arrive, the newest when an older page loads), so a page
// never pushes out the items next to it. Items that `spare` accepts go only when nothing else
// at that end is left to drop.
#include "states/new_message_state.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

namespace oz {

inline constexpr std::size_t kWindowSize = 40;

template<class T>
[[nodiscard]] std::vector<T> trimWindow(std::vector<T> held, std::size_t incoming, NewMessageState direction,
                                        const std::function<bool(const T &)> &spare = {})
{
    const std::size_t total = held.size() + incoming;
    if (total <= kWindowSize)
        return held;
    std::size_t excess = std::min(total - kWindowSize, held.size());
    // Walking from the far end keeps the survivors' order; reversed for the newest end.
    const bool fromOldest = direction == NewMessageState::messagesAfter;
    if (!fromOldest)
        std::reverse(held.begin(), held.end());
    std::vector<bool> dropped(held.size(), false);
    const auto dropFromFarEnd = [&](bool honourSpare) {
        for (std::size_t i = held.size(); i-- > 0 && excess > 0;) {
            if (dropped[i] || (honourSpare && spare && spare(held[i])))
                continue;
            dropped[i] = true;
            --excess;
        }
    };
    dropFromFarEnd(true);
    dropFromFarEnd(false);
    std::vector<T> kept;
    kept.reserve(held.size());
    for (std::size_t i = 0; i < held.size(); ++i) {
        if (!dropped[i])
            kept.push_back(std::move(held[i]));
    }
    if (!fromOldest)
        std::reverse(kept.begin(), kept.end());
    return kept;
}

} // namespace oz
