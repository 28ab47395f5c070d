#pragma once
// What a member home's project card shows of its tasks: the counts, the progress, the task
// whose status is the most common open one, and the open tasks previewed.
#include "enums/task_status.h"

#include <QString>

#include <optional>
#include <vector>

namespace oz {

struct ViewerProjectFigures {
    static constexpr int kPreviewRows = 3;

    int total = 0;
    int active = 0;  // designing or printing
    int waiting = 0; // waiting approval or client approved
    int done = 0;    // completed
    qreal progress = 0;
    // Index of the dominant task in the card's list; none for a card without tasks.
    std::optional<std::size_t> dominant;
    // Indexes of the open tasks previewed, in list order, and how many more are open.
    std::vector<std::size_t> previewed;
    int moreOpen = 0;

    // In list order.
    [[nodiscard]] static ViewerProjectFigures of(const std::vector<TaskStatus> &statuses);
    // "90%": halves away from zero.
    [[nodiscard]] QString percentText() const;
    // "+ 2 more tasks", or empty.
    [[nodiscard]] QString moreText() const;
};

} // namespace oz
