/*
 * Maps a task's status to one of six milestone indexes and derives the rest from that index: each
 * segment's state, the current one's fill and whether a tap counts. Blocked, paused and revision
 * share index 0 with the design stages, so fill and colour single them out first.
 */
#include "screens/task_panel/milestones.h"

#include "components/stage_table.h"
#include "core/theme/theme_tokens.h"

namespace oz {
namespace {

using S = TaskStatus;

constexpr double kBesideThePathFill = 0.15;

bool isBesideThePath(TaskStatus status)
{
    return status == S::blocked || status == S::paused || status == S::revision;
}

} // namespace

int milestoneIndex(TaskStatus status)
{
    switch (status) {
    case S::waitingPrinting:
    case S::printing:
    case S::printingCompleted:
        return 1;
    case S::finishing:
    case S::productionCompleted:
        return 2;
    case S::waitingDelivery:
    case S::delivery:
    case S::delivered:
        return 3;
    case S::waitingInstallation:
    case S::installing:
        return 4;
    case S::completed:
        return 5;
    default: // the design stages and the three beside the path
        return 0;
    }
}

SegState segStateOf(int milestone, TaskStatus status)
{
    const int current = milestoneIndex(status);
    // Completed turns its own segment done as well; by index alone, 5 == 5 would make it current.
    if (status == S::completed || milestone < current)
        return SegState::done;
    return milestone == current ? SegState::current : SegState::upcoming;
}

double milestoneProgress(TaskStatus status)
{
    if (isBesideThePath(status))
        return kBesideThePathFill;
    // The milestone's path statuses run in enum order: count those before `status` and after.
    const int milestone = milestoneIndex(status);
    int place = 0;
    int count = 0;
    for (int index = 0; index <= static_cast<int>(S::completed); ++index) {
        const auto stage = static_cast<S>(index);
        if (milestoneIndex(stage) != milestone)
            continue;
        if (index < static_cast<int>(status))
            ++place;
        ++count;
    }
    // Adding 1 above and below keeps the bar from being quite empty or quite full: the middle of
    // three statuses has place 1 and count 3, so 2 / 4 = 0.5.
    return double(place + 1) / double(count + 1);
}

QColor trackColour(TaskStatus status, const ScreenTheme &theme)
{
    return isBesideThePath(status) ? stageInfo(status, theme).color : theme(colours::kPrimary);
}

bool takesTap(int milestone, TaskStatus status, bool interactive)
{
    return interactive && status != S::completed && segStateOf(milestone, status) == SegState::upcoming;
}

} // namespace oz
