#pragma once
// The list a chart draws, shared with the painters it makes: a painter knows it by identity, so
// a chart keeps the list it holds when it is handed an equal one, and repaints only for another.
#include <memory>
#include <vector>

namespace oz::accounting::charts {

template <typename Item>
using ChartList = std::shared_ptr<const std::vector<Item>>;

// `next` as the chart's list: `current` itself when the items are the same.
template <typename Item>
[[nodiscard]] ChartList<Item> keptOrNew(const ChartList<Item> &current, std::vector<Item> next)
{
    if (current && *current == next)
        return current;
    return std::make_shared<const std::vector<Item>>(std::move(next));
}

} // namespace oz::accounting::charts
