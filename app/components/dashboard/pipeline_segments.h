#pragma once
// How the pipeline bar shares its width: one segment per status with tasks, weighted in
// thousandths of the total, numbered only when wide enough to hold its count.
#include "core/models/dashboard/admin_overview.h"

#include <vector>

namespace oz {

struct PipelineSegment {
    QString status;
    qint64 count = 0;
    int weight = 0; // 1 to 1000
    bool numbered = false;

    friend bool operator==(const PipelineSegment &, const PipelineSegment &) = default;
};

// Empty when no status has tasks.
[[nodiscard]] std::vector<PipelineSegment> pipelineSegments(const std::vector<TaskStatusCount> &counts);

} // namespace oz
