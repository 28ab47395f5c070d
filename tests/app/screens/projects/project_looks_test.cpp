/*
 * Tests how a project's values turn into what its row shows: the due chip, the priority pill, the
 * status label and the progress bar. Each function gives a small look value holding text and
 * colour, which is compared as a whole, so no widget is needed. The current time is passed in
 * where it matters.
 */
#include "screens/projects/project_looks.h"

#include "core/theme/theme_tokens.h"
#include "tests/app/screens/projects/project_fixtures.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// 10 June 2026, 14:00 local time.
DateTime now()
{
    // A fixed moment keeps the chip's expected texts and overdue flags the same on whatever day
    // the tests run.
    return DateTime::local({.year = 2026, .month = 6, .day = 10, .hour = 14});
}

TEST(ProjectDueChip, OverdueOnlyWhenNotCompleteAndPastTheMoment)
{
    struct Case {
        const char *name;
        ProjectSpec project;
        std::optional<DueChipLook> chip;
    };
    // The year is added just when it differs from the current one, as in "5 Jan 27". Overdue goes
    // by the moment and not the day: 09:00 today has passed at 14:00. A project with 2 of 2 tasks
    // done is no longer overdue, but one without tasks is, since it doesn't count as complete.
    for (const Case &row : {
             Case{"no_date", {.id = "p", .name = "P"}, std::nullopt},
             Case{"later_this_year", {.id = "p", .name = "P", .dueDate = "2026-09-03T12:00:00"}, DueChipLook{"3 Sep", false}},
             Case{"earlier_today", {.id = "p", .name = "P", .dueDate = "2026-06-10T09:00:00"}, DueChipLook{"10 Jun", true}},
             Case{"another_year", {.id = "p", .name = "P", .dueDate = "2027-01-05T12:00:00"}, DueChipLook{"5 Jan 27", false}},
             Case{"no_tasks_past_due", {.id = "p", .name = "P", .dueDate = "2025-12-24T12:00:00"}, DueChipLook{"24 Dec 25", true}},
             Case{"complete_past_due",
                  {.id = "p", .name = "P", .tasksCount = 2, .tasksCompletedCount = 2, .dueDate = "2026-05-01T12:00:00"},
                  DueChipLook{"1 May", false}},
         }) {
        SCOPED_TRACE(row.name);
        const std::optional<DueChipLook> chip = dueChip(*makeProject(row.project), now());
        EXPECT_EQ(chip, row.chip);
        // The case without a date has no chip, so reading its tooltip there would access an empty
        // optional.
        if (chip) {
            EXPECT_EQ(chip->tooltip(), chip->overdue ? "Overdue" : "Due date");
        }
    }
}

TEST(ProjectPriorityPill, LabelsAndColoursByValue)
{
    struct Case {
        int priority;
        PillLook pill;
    };
    // Values from 2 up share one look. At -1 the label is that of 0 but the colour is that of
    // high, so the colour can't be worked out from the label.
    for (const Case &row : {Case{5, {"High", colours::projectMarks::kHigh}}, Case{2, {"High", colours::projectMarks::kHigh}},
                            Case{1, {"Normal", colours::kPrimary}}, Case{0, {"Low", colours::projectMarks::kLow}},
                            Case{-1, {"Low", colours::projectMarks::kHigh}}}) {
        SCOPED_TRACE(row.priority);
        EXPECT_EQ(priorityPill(row.priority), row.pill);
    }
}

TEST(ProjectStatusLabel, ComparedExactlyAsStored)
{
    struct Case {
        QString status;
        StatusLook look;
    };
    // Case matters for the stored status: "finished" gets the done colour, while "Finished" shows
    // the same label in the warning colour. An empty status shows a dash in faint ink.
    for (const Case &row : {Case{"", {"–", colours::kInkFaint, true}}, Case{"finished", {"Finished", colours::projectMarks::kDone}},
                            Case{"Finished", {"Finished", colours::kWarning}}, Case{"Pending", {"Pending", colours::kWarning}},
                            Case{"application", {"Application", colours::kPrimary}},
                            Case{"cancelled", {"Cancelled", colours::projectMarks::kHigh}}}) {
        SCOPED_TRACE(row.status.toStdString());
        EXPECT_EQ(statusLook(row.status), row.look);
    }
}

TEST(ProjectProgress, EmptyBlueWithoutTasksAndGreenWhenAllAreDone)
{
    // Without tasks the fraction must be 0.0 and not the result of dividing by zero. With 1 of 4
    // done it is 0.25 and still blue; green comes at 3 of 3.
    EXPECT_EQ(progressLook(*makeProject({.id = "p", .name = "P"})), (ProgressLook{0.0, colours::kPrimary, "0/0"}));
    EXPECT_EQ(progressLook(*makeProject({.id = "p", .name = "P", .tasksCount = 4, .tasksCompletedCount = 1})),
              (ProgressLook{0.25, colours::kPrimary, "1/4"}));
    EXPECT_EQ(progressLook(*makeProject({.id = "p", .name = "P", .tasksCount = 3, .tasksCompletedCount = 3})),
              (ProgressLook{1.0, colours::projectMarks::kDone, "3/3"}));
}

} // namespace
} // namespace oz::test
