/*
 * Answers what the details page shows, from the values passed in and without touching a widget.
 * The page calls these functions again on each redraw, so a changed task or member list is
 * reflected without any state kept here. The placing of the advance-stage card is plain arithmetic
 * on rectangles.
 */
#include "screens/design_task_page/task_details_rules.h"

#include "core/models/task_component_helper.h"
#include "core/wire/date_time_format.h"

#include <algorithm>

namespace oz {

bool offersAdvanceStage(TaskStatus status)
{
    return status == TaskStatus::pending || status == TaskStatus::designing;
}

bool offersDesignApproval(TaskStatus status)
{
    return status == TaskStatus::waitingApproval;
}

QString assigneeName(const Task &task, const std::vector<Member> &members)
{
    // The order of the assignees decides, not that of the members: with assignees B, A and both
    // known, B is named. Ids without a member are passed over.
    for (const QString &id : task.assignees) {
        const auto member = std::find_if(members.begin(), members.end(), [&](const Member &held) { return held.id == id; });
        if (member != members.end())
            return member->name;
    }
    return QStringLiteral("Unassigned");
}

DateTime taskCreatedOn(const Task &task)
{
    return task.created.value_or(task.createdAt);
}

std::vector<TaskTimelineEntry> taskTimeline(const Task &task)
{
    // The creation entry is always there, so the timeline is never empty.
    std::vector<TaskTimelineEntry> entries{
        {TaskTimelineEntry::Kind::created, QStringLiteral("Task created"), localMonthDayYear(taskCreatedOn(task))}};
    if (task.updatedAt)
        entries.push_back({TaskTimelineEntry::Kind::statusChanged,
                           QStringLiteral("Status changed to ") + task.componentHelper().label, localMonthDayYear(*task.updatedAt)});
    return entries;
}

std::vector<TaskAttachment> artworksOf(const std::vector<TaskAttachment> &files)
{
    std::vector<TaskAttachment> artworks;
    std::copy_if(files.begin(), files.end(), std::back_inserter(artworks), [](const TaskAttachment &file) { return !file.isSpecSheet; });
    return artworks;
}

// The anchor must be in the window's own coordinates. In a window of 1280 by 800, an anchor at
// (1000, 600) sized 150 by 40 has 160 below it and 600 above, so the card goes above: left is
// min(1075 - 170, 1280 - 340 - 16) = 905 and top is 600 - 400 - 12 = 188.
AdvanceCardPlace advanceCardPlace(const QRect &anchor, const QSize &window)
{
    using Place = AdvanceCardPlace;
    const int below = window.height() - (anchor.y() + anchor.height());
    // Both tests are needed: a lack of room below moves the card up only when there is more room
    // above, and a tie stays below.
    const bool above = below < Place::kMaxHeight && anchor.y() > below;
    // The far limits first, then the near ones: in a window too small for both, the card keeps
    // its top-left corner inside the window.
    const int left = std::max(Place::kMargin, std::min(anchor.x() + anchor.width() / 2 - Place::kWidth / 2,
                                                       window.width() - Place::kWidth - Place::kMargin));
    const int wantedTop = above ? anchor.y() - Place::kMaxHeight - Place::kGap : anchor.y() + anchor.height() + Place::kGap;
    const int top = std::max(Place::kMargin, std::min(wantedTop, window.height() - Place::kMaxHeight - Place::kMargin));
    return {{left, top}, above};
}

} // namespace oz
