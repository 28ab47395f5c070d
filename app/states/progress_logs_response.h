#pragma once
// The answer of a timeline load: the project's progress logs and the time its timeline last
// changed on the server (none when it never did).
#include "core/models/progress_log.h"
#include "core/wire/date_time.h"

#include <optional>
#include <vector>

namespace oz {

struct ProgressLogsResponse final {
    std::vector<ProgressLog> logs;
    std::optional<DateTime> lastModifiedAt;

    friend bool operator==(const ProgressLogsResponse &, const ProgressLogsResponse &) = default;
};

} // namespace oz
