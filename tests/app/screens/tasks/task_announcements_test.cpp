/*
 * Checks the two rules behind the task toasts: which repeats of a task's change are dropped, and
 * which kinds of change get an announcement at all. Both are asked directly with hand-made values,
 * so no view, feed or clock takes part. The window is handed its kept task and time, then asked
 * about a later moment.
 */
#include "screens/tasks/task_announcements.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

TEST(TaskAnnouncementWindow, TheSameTaskWithinThreeSecondsIsDropped)
{
    const QDateTime start = QDateTime::fromString(QStringLiteral("2026-03-02T10:00:00"), Qt::ISODate);
    struct Case {
        const char *name;
        TaskAnnouncementWindow window;
        std::optional<int> taskId;
        int secondsLater;
        bool dropped;
    };
    // The bound is inclusive: task 7 again at 3 s is dropped, at 4 s it is let through. A window
    // that has kept nothing drops an event without a task but lets task 7 through.
    for (const Case &row : {Case{"same_task_2s", {7, start}, 7, 2, true}, Case{"same_task_exactly_3s", {7, start}, 7, 3, true},
                            Case{"same_task_4s", {7, start}, 7, 4, false}, Case{"other_task", {7, start}, 8, 0, false},
                            Case{"nothing_kept_no_task", {}, std::nullopt, 0, true}, Case{"nothing_kept_a_task", {}, 7, 0, false}}) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.window.drops(row.taskId, start.addSecs(row.secondsLater)), row.dropped);
    }
}

TEST(TaskAnnouncement, StatusAndAssigneeChangesAnnounceAndTheRestDoNot)
{
    TaskChangeEvent event;
    event.type = TaskChangeType::statusChanged;
    EXPECT_EQ(taskAnnouncementOf(event), (TaskAnnouncement{"Task status changed", QString(), ToastIcon::swapArrows}))
        << "without its task: the title alone";
    event.type = TaskChangeType::assigneeAdded;
    EXPECT_EQ(taskAnnouncementOf(event)->title, "Assignee added");
    event.type = TaskChangeType::assigneeRemoved;
    EXPECT_EQ(taskAnnouncementOf(event)->icon, ToastIcon::personRemove);
    for (TaskChangeType quiet : {TaskChangeType::created, TaskChangeType::updated, TaskChangeType::deleted, TaskChangeType::nameUpdated,
                                 TaskChangeType::newProject, TaskChangeType::deleteProject, TaskChangeType::projectUpdated}) {
        // The same event is reused, so only its type differs from the announced ones.
        event.type = quiet;
        EXPECT_EQ(taskAnnouncementOf(event), std::nullopt);
    }
}

} // namespace
} // namespace oz::test
