#pragma once
// A print spec being created: the negative temporary id the client gave it and, once the
// server's echo names it, the id the server assigned.
#include <optional>

namespace oz {

struct CreatingPrintSpecID final {
    int tempLocalId = 0;
    std::optional<int> id;
    friend bool operator==(const CreatingPrintSpecID &, const CreatingPrintSpecID &) = default;
};

} // namespace oz
