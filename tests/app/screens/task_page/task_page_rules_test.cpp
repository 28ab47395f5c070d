/*
 * Checks the task page's rules on due dates, milestones, advancing and display texts as plain
 * functions, without building the page. Time is a fixed instant handed to the rules, so results do
 * not depend on the day the tests run.
 */
#include "screens/task_page/task_page_rules.h"

#include "tests/app/core/testing/task_json.h"

#include <gtest/gtest.h>

#include <chrono>

namespace oz::test {
namespace {

using namespace std::chrono_literals;

const DateTime kRulesNow = *DateTime::parse("2026-03-10T12:00:00Z");

// The due date is set as an offset from the fixed instant, negative for the past. Without an
// offset the task keeps what taskJson gives it.
Task dueTask(const char *status, std::optional<std::chrono::minutes> dueIn)
{
    tk::Json json = taskJson(7, status);
    if (dueIn)
        json["dueDate"] = (kRulesNow + *dueIn).toIso8601();
    return Task::fromJson(json);
}

struct DueCase {
    const char *name;
    const char *status;
    // Whole hours convert to minutes without loss, so the rows can be written in hours.
    std::optional<std::chrono::minutes> dueIn;
    DueLook look;
};

class DueLookRule : public testing::TestWithParam<DueCase>
{
};

TEST_P(DueLookRule, CountsWholeDaysAndLetsOverdueWin)
{
    const DueCase &row = GetParam();
    EXPECT_EQ(taskPageDueLook(dueTask(row.status, row.dueIn), kRulesNow), row.look);
}

// Days are cut to whole ones: 95 hours ahead is 3 days and due soon, 96 hours is 4 and plain. One
// hour past also cuts to 0 days, but an open task is overdue first; a completed one cannot be
// overdue and so falls back to due soon.
INSTANTIATE_TEST_SUITE_P(
    TaskPage, DueLookRule,
    testing::Values(DueCase{"three_days_23_hours_ahead", "designing", 3 * 24h + 23h, DueLook::dueSoon},
                    DueCase{"four_days_ahead", "designing", 4 * 24h, DueLook::plain},
                    DueCase{"an_hour_past", "designing", -1h, DueLook::overdue},
                    DueCase{"completed_an_hour_past", "completed", -1h, DueLook::dueSoon},
                    DueCase{"completed_two_days_ahead", "completed", 48h, DueLook::dueSoon},
                    DueCase{"completed_two_days_past", "completed", -48h, DueLook::plain},
                    DueCase{"no_due_date", "designing", std::nullopt, DueLook::plain}),
    [](const auto &info) { return std::string(info.param.name); });

// Index 0 is the design dot and also the fallback, so a 0 alone does not tell that a task is being
// designed.
TEST(TaskPageRules, StatusesOffTheTrackCountAsDesign)
{
    EXPECT_EQ(taskPageMilestone(TaskStatus::waitingPrinting), 0);
    EXPECT_EQ(taskPageMilestone(TaskStatus::delivered), 0);
    EXPECT_EQ(taskPageMilestone(TaskStatus::printing), 1);
    EXPECT_EQ(taskPageMilestone(TaskStatus::completed), 4);
}

// The result is a variant: nothing to do, a print job to open, or the next status. Reaching
// printing takes the print job by either way, the advance from waitingPrinting or a choice of the
// printing dot.
TEST(TaskPageRules, AnAdvanceMovesOnTheProductionPathAndPrintingGoesThroughThePrintJob)
{
    for (const TaskStatus none : {TaskStatus::pending, TaskStatus::revision, TaskStatus::paused, TaskStatus::completed, TaskStatus::blocked})
        EXPECT_TRUE(std::holds_alternative<NoAdvance>(taskAdvance(none))) << int(none);
    EXPECT_TRUE(std::holds_alternative<AdvanceToPrintJob>(taskAdvance(TaskStatus::waitingPrinting)));
    EXPECT_EQ(std::get<TaskStatus>(taskAdvance(TaskStatus::clientApproved)), TaskStatus::waitingPrinting);
    EXPECT_EQ(std::get<TaskStatus>(taskAdvance(TaskStatus::installing)), TaskStatus::completed);
    EXPECT_TRUE(std::holds_alternative<AdvanceToPrintJob>(milestoneMove(TaskStatus::printing)));
    EXPECT_EQ(std::get<TaskStatus>(milestoneMove(TaskStatus::finishing)), TaskStatus::finishing);
}

// The first argument is the dot chosen, the second the task's present status. Comparing milestone
// indexes would not do: delivered counts as 0, yet finishing is refused from there, while printing
// is allowed from waitingPrinting, which is 0 as well.
TEST(TaskPageRules, OnlyADotStillAheadOnThePathMayBeChosen)
{
    EXPECT_TRUE(milestoneAhead(TaskStatus::printing, TaskStatus::waitingPrinting));
    EXPECT_TRUE(milestoneAhead(TaskStatus::completed, TaskStatus::installing));
    EXPECT_FALSE(milestoneAhead(TaskStatus::finishing, TaskStatus::delivered));
    EXPECT_FALSE(milestoneAhead(TaskStatus::designing, TaskStatus::designing));
    EXPECT_FALSE(milestoneAhead(TaskStatus::completed, TaskStatus::completed));
    EXPECT_FALSE(milestoneAhead(TaskStatus::finishing, TaskStatus::paused));
    EXPECT_FALSE(milestoneAhead(TaskStatus::finishing, TaskStatus::revision));
}

// Pending is offered to an administrator although taskAdvance gives NoAdvance for it, so the offer
// does not promise a next status.
TEST(TaskPageRules, OnlyAnAdministratorAdvancesAnOpenTask)
{
    EXPECT_TRUE(offersAdvance(QStringLiteral("admin"), TaskStatus::pending));
    EXPECT_FALSE(offersAdvance(QStringLiteral("admin"), TaskStatus::completed));
    EXPECT_FALSE(offersAdvance(QStringLiteral("admin"), TaskStatus::blocked));
    EXPECT_FALSE(offersAdvance(QStringLiteral("production"), TaskStatus::designing));
}

// A duration of 0 reads as unknown, like a missing one, while missing runs count as 1. Quantities
// keep one decimal. Elapsed time drops the hours below one hour but keeps zero minutes above it:
// 65 minutes is "1h 5m", 120 is "2h 0m".
TEST(TaskPageRules, ProductionFiguresHaveTheirPlainTexts)
{
    EXPECT_EQ(productionDurationText(std::nullopt), QStringLiteral("–"));
    EXPECT_EQ(productionDurationText(0), QStringLiteral("–"));
    EXPECT_EQ(productionDurationText(45), QStringLiteral("45 min"));
    EXPECT_EQ(runsText(std::nullopt), QStringLiteral("1"));
    EXPECT_EQ(runsText(3), QStringLiteral("3"));
    EXPECT_EQ(quantityText(12.0), QStringLiteral("12.0"));
    EXPECT_EQ(quantityText(2.5), QStringLiteral("2.5"));
    EXPECT_EQ(quantityText(std::nullopt), QStringLiteral("–"));
    EXPECT_EQ(actualDurationText(kRulesNow, kRulesNow + 65min), QStringLiteral("1h 5m"));
    EXPECT_EQ(actualDurationText(kRulesNow, kRulesNow + 45min), QStringLiteral("45m"));
    EXPECT_EQ(actualDurationText(kRulesNow, kRulesNow + 120min), QStringLiteral("2h 0m"));
}

} // namespace
} // namespace oz::test
