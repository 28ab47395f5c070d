/*
 * Turns raw status counts into weights in thousandths of the total, skipping statuses without
 * tasks and keeping the input order.
 */
#include "components/dashboard/pipeline_segments.h"

#include <algorithm>
#include <cmath>

namespace oz {

namespace {
constexpr int kNumberedWeight = 56;
}

std::vector<PipelineSegment> pipelineSegments(const std::vector<TaskStatusCount> &counts)
{
    qint64 total = 0;
    for (const TaskStatusCount &count : counts)
        total += count.count;
    std::vector<PipelineSegment> segments;
    if (total == 0)
        return segments;
    for (const TaskStatusCount &count : counts) {
        if (count.count <= 0)
            continue;
        // At least 1, so that a tiny share keeps a sliver: 1 task of 5000 is 0.2, which rounds to
        // 0 and is raised to 1.
        const auto weight = int(std::clamp<qint64>(std::llround(double(count.count) * 1000.0 / double(total)), 1, 1000));
        segments.push_back({count.status, count.count, weight, weight >= kNumberedWeight});
    }
    return segments;
}

} // namespace oz
