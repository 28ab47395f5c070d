#pragma once
// How a realtime change of one record meets a live list and the record a screen has selected
// (companies, members): a new record goes to the front unless its id is held, a changed one
// replaces its held entry in place and refreshes the selection, a removed id leaves the list
// and clears the selection. Records carry a text `id`.
#include <algorithm>
#include <optional>
#include <vector>

#include <QString>

namespace oz {

enum class LiveChange { added, changed, removed };

// The list after the change, or none when it is left as it was (nothing to publish).
template<class T>
[[nodiscard]] std::optional<std::vector<T>> applyLiveChange(const std::vector<T> &list, LiveChange change, const QString &id,
                                                            const std::optional<T> &record)
{
    std::vector<T> next = list;
    const auto held = std::ranges::find_if(next, [&](const T &item) { return item.id == id; });
    switch (change) {
    case LiveChange::added:
        if (!record || held != next.end())
            return std::nullopt;
        next.insert(next.begin(), *record);
        return next;
    case LiveChange::changed:
        if (!record || held == next.end())
            return std::nullopt;
        *held = *record;
        return next;
    case LiveChange::removed:
        std::erase_if(next, [&](const T &item) { return item.id == id; });
        return next;
    }
    return std::nullopt;
}

// The selection after the change, or none when it stays as it is.
template<class T>
[[nodiscard]] std::optional<std::optional<T>> selectionAfterLiveChange(const std::optional<T> &selected, LiveChange change,
                                                                       const QString &id, const std::optional<T> &record)
{
    if (!selected || selected->id != id)
        return std::nullopt;
    if (change == LiveChange::removed)
        return std::optional<T>();
    if (change == LiveChange::changed && record)
        return record;
    return std::nullopt;
}

} // namespace oz
