#pragma once
// The six milestones of the header's track and the rules the track paints by: which milestone
// a status belongs to, each segment's state, how far the current one is filled and in which
// colour. A tap on an upcoming milestone moves the task to that milestone's status.
#include "components/screen_theme.h"
#include "enums/task_status.h"

#include <QColor>

#include <array>

namespace oz {

struct Milestone {
    const char *label;
    TaskStatus status; // where a tap on the milestone moves the task
};

inline constexpr std::array<Milestone, 6> kMilestones{{
    {"Design", TaskStatus::designing},
    {"Production", TaskStatus::waitingPrinting},
    {"Finishing", TaskStatus::finishing},
    {"Delivery", TaskStatus::delivery},
    {"Install", TaskStatus::installing},
    {"Done", TaskStatus::completed},
}};

enum class SegState { done, current, upcoming };

// The milestone `status` belongs to; blocked, paused and revision count as Design.
[[nodiscard]] int milestoneIndex(TaskStatus status);
[[nodiscard]] SegState segStateOf(int milestone, TaskStatus status);
// How much of the current milestone is filled: (k + 1) / (n + 1) for the k-th of its n path
// statuses, 0.15 beside the path.
[[nodiscard]] double milestoneProgress(TaskStatus status);
// The current segment's colour: the stage colour of blocked, paused and revision, else blue.
[[nodiscard]] QColor trackColour(TaskStatus status, const ScreenTheme &theme);
// Whether a tap on the milestone moves the task: an interactive track, a task not completed,
// and a milestone still ahead.
[[nodiscard]] bool takesTap(int milestone, TaskStatus status, bool interactive);

} // namespace oz
