/*
 * Checks the dashboard's task parts from the bottom up: status names and colours, the weights
 * behind the pipeline strip and legend, due date wording, the task list card, and finally a
 * picture of them together in light and dark. The due date functions take no current time as an
 * argument; a tk::FakeClock living in the test's scope sets it for them. Themes are passed in
 * explicitly, and the picture test reads its theme only after the fixture has switched the
 * platform look.
 */
#include "components/dashboard/dash_counter_pill.h"
#include "components/dashboard/dash_due_date.h"
#include "components/dashboard/dash_task_list_card.h"
#include "components/dashboard/dash_task_row.h"
#include "components/dashboard/dash_theme.h"
#include "components/dashboard/pipeline_legend.h"
#include "components/dashboard/pipeline_strip.h"
#include "core/theme/app_theme.h"
#include "core/wire/date_time.h"

#include <toolkit/async/fake_clock.h>
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/support/snapshot.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

TEST(DashTheme, StatusDisplayNamesSplitCamelCase)
{
    // "pending" has a display name of its own, while the others are split at their capitals. A run
    // of capitals stays whole up to the last one, which starts the next word: waitingPDFReview
    // gives Waiting, PDF, Review.
    const std::vector<std::pair<QString, QString>> rows{
        {"pending", "Initialized"},
        {"", ""},
        {"waitingApproval", "Waiting Approval"},
        {"printingCompleted", "Printing Completed"},
        {"printing", "Printing"},
        {"waitingPDFReview", "Waiting PDF Review"},
        {"completed", "Completed"},
    };
    for (const auto &[status, shown] : rows)
        EXPECT_EQ(taskStatusDisplayName(status), shown) << status.toStdString();
}

TEST(DashTheme, FixedStatusColoursIgnoreTheToneAndOthersFollowIt)
{
    // Inverting each channel makes a toned colour easy to tell from an untouched one: 0xE8720C
    // becomes (23, 141, 243).
    const ScreenTheme inverted{.isDark = [] { return true; }, .tone = [](const QColor &c) { return QColor(255 - c.red(), 255 - c.green(), 255 - c.blue()); }};
    EXPECT_EQ(taskStatusColor(QStringLiteral("clientApproved"), inverted), QColor(0x7C3AED)) << "fixed";
    EXPECT_EQ(taskStatusColor(QStringLiteral("printing"), inverted), QColor(255 - 0xE8, 255 - 0x72, 255 - 0x0C)) << "toned";
    // An unknown status falls back to this grey instead of failing.
    EXPECT_EQ(taskStatusColor(QStringLiteral("noSuchStatus")), QColor(0x94A3B8));
    // The role is matched without regard to case.
    EXPECT_EQ(DashTheme::accentFor(QStringLiteral("ADMIN"), {}), QColor(0x4F46E5));
    EXPECT_EQ(DashTheme::accentFor(QStringLiteral("reception"), {}), QColor(0x64748B));
}

TEST(PipelineSegments, WeighInThousandthsAndNumberOnlyWideSegments)
{
    // Weights are thousandths of the total count: 1 of 100 tasks weighs 10 and 99 weigh 990. The
    // empty status is dropped, so indexes into the result need not match those of the input.
    const std::vector<PipelineSegment> segments =
        pipelineSegments({{"printing", 1}, {"designing", 0}, {"completed", 99}});
    ASSERT_EQ(segments.size(), 2u) << "a status without tasks has no segment";
    EXPECT_EQ(segments[0], (PipelineSegment{"printing", 1, 10, false}));
    EXPECT_EQ(segments[1], (PipelineSegment{"completed", 99, 990, true}));

    // The two weights add up to 1000, so at a width of 1000 one thousandth is one pixel and the
    // first segment must be 10 wide.
    PipelineStrip strip({{"printing", 1}, {"completed", 99}});
    strip.resize(1000, 38);
    const std::vector<QRectF> rects = strip.segmentRects();
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_NEAR(rects[0].width(), 10, 0.01);
    EXPECT_EQ(strip.tooltipAt(rects[0].center().toPoint()), "Printing: 1");
    EXPECT_EQ(strip.tooltipAt(rects[1].center().toPoint()), "Completed: 99");

    // Takes the first segment's weight, so count must be above 0; otherwise "a" is dropped and
    // index 0 is no longer its segment.
    const auto weightOf = [](qint64 count, qint64 total) { return pipelineSegments({{"a", count}, {"b", total - count}})[0].weight; };
    // 1 of 10000 is a tenth of a thousandth and would round to 0, leaving a status that has tasks
    // with no width at all.
    EXPECT_EQ(weightOf(1, 10000), 1) << "held to at least 1";
    EXPECT_EQ(weightOf(1, 18), 56) << "55.6 rounds to 56, numbered";
    // 11 of 200 is exactly 55 thousandths, which is still too narrow for a number.
    EXPECT_FALSE(pipelineSegments({{"a", 11}, {"b", 189}})[0].numbered) << "55 shows no number";
}

TEST(PipelineSegments, AnEmptyPipelineSaysSo)
{
    // No counts at all and counts that are all zero must look the same: the total is 0 in both, so
    // there is nothing to divide by.
    for (const std::vector<TaskStatusCount> &counts : {std::vector<TaskStatusCount>{}, std::vector<TaskStatusCount>{{"printing", 0}, {"completed", 0}}}) {
        EXPECT_TRUE(pipelineSegments(counts).empty());
        PipelineStrip strip(counts);
        EXPECT_TRUE(strip.segments().empty());
        PipelineLegend legend(counts);
        EXPECT_TRUE(legend.entries().isEmpty());
    }
    // The legend drops empty statuses just as the strip does.
    PipelineLegend legend({{"waitingApproval", 3}, {"paused", 0}});
    EXPECT_EQ(legend.entries(), QStringList{"Waiting Approval · 3"});
}

// Builds a time in the local zone, at midnight unless an hour is given. The due date tests depend
// on local calendar days.
DateTime dashLocal(int year, int month, int day, int hour = 0)
{
    return DateTime::local({.year = year, .month = month, .day = day, .hour = hour});
}

TEST(DashDueDate, CountsCalendarDaysFromToday)
{
    tk::FakeClock clock(dashLocal(2026, 6, 10, 12).toQDateTime());
    struct Row {
        const char *name;
        DateTime due;
        QString status;
        QString text;
        bool overdue;
    };
    // The text counts calendar days, not spans of 24 hours: 9:00 tomorrow is 21 hours after noon
    // yet reads Tomorrow. Seven days is the last distance given in days; the eighth shows the
    // date. Overdue goes by the exact time instead, so 8:00 today is overdue at noon while 20:00
    // is not. A completed task is never overdue, though its text stays the same.
    const std::vector<Row> rows{
        {"tomorrow", dashLocal(2026, 6, 11, 9), "printing", "Tomorrow", false},
        {"in three days", dashLocal(2026, 6, 13), "printing", "In 3d", false},
        {"a week ahead", dashLocal(2026, 6, 17), "printing", "In 7d", false},
        {"eight days ahead", dashLocal(2026, 6, 18), "printing", "18/6/26", false},
        {"yesterday", dashLocal(2026, 6, 9, 18), "printing", "Yesterday", true},
        {"two days past", dashLocal(2026, 6, 8), "printing", "2d overdue", true},
        {"two days past, completed", dashLocal(2026, 6, 8), "completed", "2d overdue", false},
        {"earlier today", dashLocal(2026, 6, 10, 8), "designing", "Today", true},
        {"later today", dashLocal(2026, 6, 10, 20), "designing", "Today", false},
        {"next year", dashLocal(2027, 1, 5), "pending", "5/1/27", false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(formatDueDate(row.due), row.text);
        EXPECT_EQ(isDueOverdue(row.due, row.status), row.overdue);
    }
}

TEST(DashDueDate, ADaylightSavingChangeIsStillOneDay)
{
    // The test zone moves to summer time on 8 March 2026: its midnights then lie 23 hours apart.
    {
        tk::FakeClock clock(dashLocal(2026, 3, 7, 0).toQDateTime());
        EXPECT_EQ(formatDueDate(dashLocal(2026, 3, 8)), "Tomorrow");
        EXPECT_EQ(formatDueDate(dashLocal(2026, 3, 8).toUtc()), "Tomorrow") << "a UTC instant is read on the local calendar";
    }
    {
        // From 23:00 on the 8th back to midnight on the 7th is 46 real hours, one less than the
        // wall clock suggests, and still one calendar day.
        tk::FakeClock clock(dashLocal(2026, 3, 8, 23).toQDateTime());
        EXPECT_EQ(formatDueDate(dashLocal(2026, 3, 7)), "Yesterday");
    }
    // And back to winter time, a 25-hour day.
    tk::FakeClock clock(dashLocal(2026, 10, 31, 23).toQDateTime());
    // Only 26 real hours lie between the two times, but the date moves on by two.
    EXPECT_EQ(formatDueDate(dashLocal(2026, 11, 2)), "In 2d");
}

TaskSummary dashTask(int i, const QString &status = QStringLiteral("printing"))
{
    TaskSummary task;
    task.id = i;
    task.name = QStringLiteral("Window vinyl %1").arg(i);
    task.projectName = QStringLiteral("Harbour cafe");
    task.status = status;
    return task;
}

TEST(DashTaskListCard, ShowsTheRowLimitAndCountsTheRest)
{
    std::vector<TaskSummary> tasks;
    for (int i = 0; i < 11; ++i)
        tasks.push_back(dashTask(i));
    // Eleven tasks against a limit of 8 give 8 rows and a remainder of 3, while the pill counts
    // all 11.
    DashTaskListCard card({.title = QStringLiteral("Printing now"), .tasks = tasks, .rowLimit = 8, .accent = QColor(0xE8720C)});
    EXPECT_EQ(card.findChildren<DashTaskRow *>().size(), 8);
    const auto *more = card.findChild<QLabel *>(QStringLiteral("dashTaskListMore"));
    ASSERT_TRUE(more);
    EXPECT_EQ(more->text(), "+ 3 more");
    const auto *pill = card.findChild<DashCounterPill *>();
    ASSERT_TRUE(pill);
    EXPECT_EQ(pill->count(), 11);

    // Without tasks there is no remainder either, so the label is not created at all.
    DashTaskListCard empty({.title = QStringLiteral("Printing now"), .emptyTitle = QStringLiteral("Nothing printing"), .rowLimit = 8});
    EXPECT_TRUE(empty.findChildren<DashTaskRow *>().isEmpty());
    EXPECT_FALSE(empty.findChild<QLabel *>(QStringLiteral("dashTaskListMore")));
}

// The parameter is true for the dark look. As a member, the scope is in force before the test body
// starts and until the fixture is destroyed.
class DashSnapshots : public testing::TestWithParam<bool>
{
protected:
    PlatformLookScope look{GetParam()};
};

TEST_P(DashSnapshots, TheComponentsInLightAndDark)
{
    // Pins today so that the pictures are the same on each run: the dates below read 2d overdue,
    // Tomorrow and, 15 days ahead, 25/6/26.
    tk::FakeClock clock(dashLocal(2026, 6, 10, 12).toQDateTime());
    const ScreenTheme theme = ScreenTheme::current();
    QWidget window;
    window.resize(760, 620);
    window.setAutoFillBackground(true);
    QPalette page = window.palette();
    page.setColor(QPalette::Window, theme(0xFFF8FAFC));
    window.setPalette(page);
    // Widgets added to this layout become children of the window, which deletes them when it goes
    // out of scope.
    auto *column = new QVBoxLayout(&window);
    const std::vector<TaskStatusCount> counts{{"designing", 4}, {"waitingApproval", 2}, {"printing", 7}, {"finishing", 1}, {"completed", 12}};
    column->addWidget(new PipelineStrip(counts, theme));
    column->addWidget(new PipelineLegend(counts, theme));
    std::vector<TaskSummary> tasks;
    for (int i = 0; i < 5; ++i)
        tasks.push_back(dashTask(i, i % 2 ? QStringLiteral("printing") : QStringLiteral("waitingApproval")));
    tasks[0].dueDate = dashLocal(2026, 6, 8);
    tasks[1].dueDate = dashLocal(2026, 6, 11);
    tasks[1].printerName = QStringLiteral("Roland VG3");
    tasks[1].unreadCount = 3;
    tasks[2].dueDate = dashLocal(2026, 6, 25);
    // Five tasks against a limit of 4, so the picture also holds the line that counts the rest.
    column->addWidget(new DashTaskListCard({.title = QStringLiteral("Needs attention"), .tasks = tasks, .showPrinter = true, .rowLimit = 4,
                                            .accent = DashTheme::accentFor(QStringLiteral("admin"), theme)},
                                           theme));
    column->addWidget(new PipelineStrip({}, theme));
    column->addStretch();
    window.show();
    QApplication::processEvents();
    // Each look has a picture name of its own, so one run does not overwrite the other.
    EXPECT_FALSE(snapshot(&window, GetParam() ? "dashboard/components-dark" : "dashboard/components-light").isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Looks, DashSnapshots, testing::Bool());

} // namespace
} // namespace oz::test
