/*
 * Checks the plain functions behind the progress pages without opening a window or using a server.
 * Logs, tasks and projects are built from short specs, mostly by way of the JSON the server would
 * send, and handed straight to the rule under test. Rules with several cases run over a table
 * whose row name goes into the trace, so a failure tells which row broke.
 */
#include "screens/projects/progress_log_rules.h"

#include "tests/app/screens/projects/progress_fixture.h"

namespace oz::test {
namespace {

Task task(const tk::Json &json)
{
    return Task::fromJson(tk::JsonNode(json));
}

TEST(ProgressLogRules, OverallProgressCountsFinishedStagesOnly)
{
    struct Case {
        const char *name;
        std::vector<LogSpec> logs;
        OverallProgress expected;
    };
    // The stage's status decides, not its completed flag: a production log with the flag set
    // counts 0 of 1. Two of three gives 66, so 66.67 is cut down and not rounded. No logs must
    // give zeros rather than a division by zero.
    const Case cases[] = {
        {"no_logs", {}, {0, 0, 0.0, 0}},
        {"two_of_three", {{.id = "a", .status = "design"}, {.id = "b", .status = "finished"}, {.id = "c", .status = "finished"}},
         {2, 3, 2.0 / 3, 66}},
        {"completed_but_not_finished", {{.id = "a", .status = "production", .isCompleted = true}}, {0, 1, 0.0, 0}},
        {"all_finished", {{.id = "a", .status = "finished"}, {.id = "b", .status = "finished"}}, {2, 2, 1.0, 100}},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(overallProgress(makeLogs(row.logs)), row.expected);
    }
}

TEST(ProgressLogRules, ChipsNameEachStageOnceInOrderOfFirstAppearance)
{
    // The "All" chip is there even without logs. Below, design, production, design gives Design a
    // single chip, at its first place.
    EXPECT_EQ(stageChips({}), QStringList{"All"});
    EXPECT_EQ(stageChips(makeLogs({{.id = "a", .status = "design"}, {.id = "b", .status = "production"}, {.id = "c", .status = "design"}})),
              (QStringList{"All", "Design", "Production"}));
}

TEST(ProgressLogRules, TheStatesOfAStageOnEachPage)
{
    // Completion wins over an issue: this log has a delay and still reads as completed. The next
    // one keeps the spec's default issue "none", which counts as no issue.
    EXPECT_EQ(makeLog({.id = "a", .issue = "delay", .isCompleted = true}).progressStatus(), ProgressStatus::completed);
    EXPECT_EQ(makeLog({.id = "a"}).progressStatus(), ProgressStatus::inProgress);
    EXPECT_EQ(makeLog({.id = "a", .issue = "stuck"}).progressStatus(), ProgressStatus::issues);
    // The same state carries a different badge text on each page, so the page is part of the
    // lookup.
    EXPECT_EQ(progressStatusLook(ProgressStatus::issues, ProgressPage::timeline).badge, "Issues");
    EXPECT_EQ(progressStatusLook(ProgressStatus::issues, ProgressPage::stage).badge, "Has Issues");
    EXPECT_EQ(progressStatusLook(ProgressStatus::inProgress, ProgressPage::timeline).badgeColour, 0xFFF59E0B);
    EXPECT_EQ(progressStatusLook(ProgressStatus::completed, ProgressPage::stage).marker.diameter, 56);
    EXPECT_EQ(progressStatusLook(ProgressStatus::pending, ProgressPage::timeline).badgeColour, 0xFF94A3B8);
}

TEST(ProgressLogRules, AJobsCircleAndStage)
{
    const std::vector<ProgressLog> logs = makeLogs({{.id = "L1", .status = "production"}});
    struct Case {
        const char *name;
        tk::Json task;
        ProgressStatus circle;
        QString stage;
    };
    // The last row lists L9 before L1 and only L1 is held, yet it gets the fallback label: the
    // job's first log decides, with no search for a later one that is held. The completed row
    // leaves `done` false, so its circle comes from the status alone.
    const Case cases[] = {
        {"printing_is_pending", jobJson(1, "Banner", {"L1"}, "printing"), ProgressStatus::pending, "Production"},
        {"completed", jobJson(2, "Banner", {"L1"}, "completed"), ProgressStatus::completed, "Production"},
        {"no_logs", jobJson(3, "Banner", {}, "pending"), ProgressStatus::pending, "Unkown"},
        {"log_not_held", jobJson(4, "Banner", {"L9", "L1"}, "designing"), ProgressStatus::pending, "Unkown"},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        const Task job = task(row.task);
        EXPECT_EQ(jobCircleStatus(job), row.circle);
        EXPECT_EQ(jobStageLabel(job, logs), row.stage);
    }
}

TEST(ProgressLogRules, TheFormOffersEveryStageButTheProjectsOwn)
{
    // Seven stages exist for the form; the project's own is dropped and the rest keep their order.
    EXPECT_EQ(offeredStatuses("design"),
              (std::vector<Status>{Status::planning, Status::production, Status::finishing, Status::application, Status::finished,
                                   Status::cancelled}));
    EXPECT_EQ(offeredStatuses("Design").size(), 6u) << "compared lower-cased";
    // Neither "Pending" nor an empty status matches one of the seven, so nothing is dropped.
    EXPECT_EQ(offeredStatuses("Pending").size(), 7u);
    EXPECT_EQ(offeredStatuses("").size(), 7u);
}

TEST(ProgressLogRules, TheDescriptionLimitAndTheDatesShown)
{
    // The limit is inclusive: 500 characters pass and 501 fail. A null string passes too, so the
    // description may be left out.
    EXPECT_FALSE(descriptionError(QString(500, 'a')));
    EXPECT_EQ(descriptionError(QString(501, 'a')), "Description can't exceed 500 characters.");
    EXPECT_FALSE(descriptionError(QString()));
    // Day first: 5 March gives 05 / 03, each padded to two digits.
    EXPECT_EQ(pickedDateText(QDate(2026, 3, 5)), "05 / 03 / 2026");
    EXPECT_EQ(stageDeadline(DateTime::local({.year = 2026, .month = 3, .day = 5})), "Mar 5, 2026");
    EXPECT_EQ(stageDeadline(std::nullopt), "No deadline set");
}

TEST(ProgressLogRules, TheHeaderNamesTheClientsThenTheProject)
{
    EXPECT_EQ(progressHeaderSubtitle(*makeProject({.id = "p1", .name = "Spring"})), "Spring");
    // Client names are joined by commas and the dash comes only when there is a client, as the
    // line above shows.
    EXPECT_EQ(progressHeaderSubtitle(*makeProject({.id = "p1", .name = "Spring", .clients = {{"c1", "A"}, {"c2", "B"}}})), "A, B - Spring");
}

} // namespace
} // namespace oz::test
