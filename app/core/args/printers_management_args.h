#pragma once
// Route argument of "/printers": the lower-case filter the page opens with ("available", or a\n// status label lower-cased); nothing opens it on all printers.
#include <QString>

#include <optional>

namespace oz {

struct PrintersManagementArgs {
    std::optional<QString> initialFilter;

    friend bool operator==(const PrintersManagementArgs &, const PrintersManagementArgs &) = default;
};

} // namespace oz
