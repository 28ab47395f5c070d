/*
 * Reduces a list of task statuses to the numbers and texts a project card shows. One pass counts
 * the statuses and collects the open tasks to preview; the dominant task is then chosen from the
 * open counts. The indexes it returns are positions in the given list, so they hold only for a
 * task list in the same order.
 */
#include "screens/viewer/viewer_project_figures.h"

#include <cmath>
#include <map>

namespace oz {

ViewerProjectFigures ViewerProjectFigures::of(const std::vector<TaskStatus> &statuses)
{
    ViewerProjectFigures figures;
    figures.total = static_cast<int>(statuses.size());
    std::map<TaskStatus, int> openCounts;
    std::vector<TaskStatus> openOrder; // first occurrence decides a tie
    int open = 0;
    for (std::size_t i = 0; i < statuses.size(); ++i) {
        const TaskStatus status = statuses[i];
        if (status == TaskStatus::designing || status == TaskStatus::printing)
            ++figures.active;
        if (status == TaskStatus::waitingApproval || status == TaskStatus::clientApproved)
            ++figures.waiting;
        if (status == TaskStatus::completed) {
            ++figures.done;
            // Completed tasks are neither previewed nor compared for dominance.
            continue;
        }
        if (openCounts[status]++ == 0)
            openOrder.push_back(status);
        if (open++ < kPreviewRows)
            figures.previewed.push_back(i);
    }
    figures.moreOpen = std::max(0, open - kPreviewRows);
    figures.progress = figures.total == 0 ? 0.0 : qreal(figures.done) / figures.total;
    if (statuses.empty())
        return figures;
    if (openOrder.empty()) {
        // With every task completed, the first one stands for the project.
        figures.dominant = 0;
        return figures;
    }
    // For designing, printing, printing the counts are 1 and 2, so printing wins and dominant
    // becomes 1, its first position.
    TaskStatus winner = openOrder.front();
    for (const TaskStatus status : openOrder)
        if (openCounts[status] > openCounts[winner])
            winner = status;
    for (std::size_t i = 0; i < statuses.size(); ++i)
        if (statuses[i] == winner) {
            figures.dominant = i;
            break;
        }
    return figures;
}

QString ViewerProjectFigures::percentText() const
{
    // Rounded to the nearest whole: 2 of 3 gives 67%, and 299 of 300 already shows 100%.
    return QString::number(static_cast<int>(std::round(progress * 100))) + QStringLiteral("%");
}

QString ViewerProjectFigures::moreText() const
{
    return moreOpen > 0 ? QStringLiteral("+ ") + QString::number(moreOpen) + QStringLiteral(" more tasks") : QString();
}

} // namespace oz
