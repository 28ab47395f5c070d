#pragma once
// A search of a list that answers none instead of failing when nothing matches.
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <vector>

namespace oz {

struct ListFirstWhereOrNull final {
    // The first element the test accepts, or none. A test that changes the list's length while
    // the search runs is a programming error (std::logic_error).
    template<class T, class Test>
    [[nodiscard]] static std::optional<T> firstWhereOrNull(const std::vector<T> &list, Test &&test)
    {
        const std::size_t length = list.size();
        for (std::size_t i = 0; i < length; ++i) {
            const T element = list[i];
            const bool accepted = test(element);
            if (list.size() != length)
                throw std::logic_error("list changed length during firstWhereOrNull");
            if (accepted)
                return element;
        }
        return std::nullopt;
    }
};

} // namespace oz
