#pragma once
// Folds a fetched page into a held list, both in descending order of their integer `id`; an
// incoming element replaces a held one with the same id. Used by the message and inbox windows.
#include <cstddef>
#include <vector>

namespace oz {

// The id of an element, whether it is a member or a getter.
template<class T>
[[nodiscard]] auto objectIdOf(const T &element)
{
    if constexpr (requires { element.id(); })
        return element.id();
    else
        return element.id;
}

template<class T>
[[nodiscard]] std::vector<T> mergeByObjectId(const std::vector<T> &held, const std::vector<T> &incoming)
{
    std::vector<T> merged;
    merged.reserve(held.size() + incoming.size());
    std::size_t h = 0;
    std::size_t i = 0;
    while (h < held.size() && i < incoming.size()) {
        const auto heldId = objectIdOf(held[h]);
        const auto incomingId = objectIdOf(incoming[i]);
        if (heldId == incomingId) {
            merged.push_back(incoming[i++]);
            ++h;
        } else if (heldId > incomingId) {
            merged.push_back(held[h++]);
        } else {
            merged.push_back(incoming[i++]);
        }
    }
    merged.insert(merged.end(), held.begin() + std::ptrdiff_t(h), held.end());
    merged.insert(merged.end(), incoming.begin() + std::ptrdiff_t(i), incoming.end());
    return merged;
}

} // namespace oz
