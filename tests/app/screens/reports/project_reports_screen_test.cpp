// The project report page: its asks per period, the overlay over the body only, what it draws
// of a report, and a failed ask.
#include "components/coming_soon_veil.h"
#include "core/theme/theme_tokens.h"
#include "screens/reports/meter_bar.h"
#include "screens/reports/no_delayed_data_graphic.h"
#include "screens/reports/project_report_body.h"
#include "screens/reports/reports_message.h"
#include "screens/reports/ring_chart.h"
#include "tests/app/screens/reports/report_pages_fixture.h"
#include "tests/support/wait_for.h"

#include <QAbstractButton>
#include <QPointer>

#include <numbers>

namespace oz::test {
namespace {

// Scripts a reply for each period's query, opens the page by its route, polls until the wanted
// report is on it, and then reads the page through its accessors and the labels, bars and ring
// found by type or object name. A reply must be in `replies` before the request that takes it, as
// a query without an entry gets a silent reply. Reports are told apart by their active count, so
// replies that follow one another in a test need different counts. The body tests at the end build
// the body straight from a report, with no page or server.
class ProjectReportsScreenTest : public ReportPagesTest
{
protected:
    ProjectReportsScreen *open()
    {
        page = openPage<ProjectReportsScreen>(routes::kAdminProjectReport);
        return page;
    }

    bool waitForReport(qint64 active)
    {
        // A report alone proves little, since the page keeps the former period's report while the
        // next one loads; the loading flag and the count rule that one out. Needs open() first, as
        // `page` is dereferenced.
        return oz::test::waitUntil([&] { return page->hasReport() && !page->isLoading() && page->shownReport().activeProjects == active; }, 5000);
    }

    void answer(const char *period, qint64 active, std::chrono::milliseconds delay = {})
    {
        // One group and no issues, so a page that shows this reply has no delay bars.
        ScriptedReply reply = ScriptedReply::json(200, projectReportReply(active, {{"Planned", 1}}, {}));
        reply.delay = delay;
        // The key must equal the request's query, such as "for=thisWeek". Assigning replaces an
        // earlier reply for the period, which the failure test uses to turn a 500 into a report.
        replies[QStringLiteral("for=") + QLatin1String(period)] = reply;
    }

    // Null until open() runs; the page itself is a child in the fixture's window, so nothing here
    // deletes it.
    ProjectReportsScreen *page = nullptr;
};

TEST_F(ProjectReportsScreenTest, AsksOnceOnOpeningAndKeepsTheWeekWithoutOverlayWhileTheMonthLoads)
{
    answer("thisWeek", 4);
    // The delay leaves time to look at the page while the month is still loading; an immediate
    // reply could arrive before those checks.
    answer("thisMonth", 6, std::chrono::milliseconds(300));
    open();
    EXPECT_TRUE(page->frame()->overlay()->isVisible());
    ASSERT_TRUE(waitForReport(4));
    // Lets queued work run first, so that a second ask caused by opening would show up in the
    // list.
    ASSERT_TRUE(runUntilIdle());
    EXPECT_EQ(queries(), QStringList{"/reports/projects?for=thisWeek"});
    EXPECT_FALSE(page->frame()->overlay()->isVisible());

    tapTab(page->tabs(), 1);
    EXPECT_EQ(page->period(), Period::thisMonth);
    EXPECT_FALSE(page->frame()->overlay()->isVisible());
    // Still the week's 4; the month's 6 arrives only after its delay.
    EXPECT_EQ(page->shownReport().activeProjects, 4);
    ASSERT_TRUE(waitForReport(6));
    EXPECT_EQ(labelTexts(page, QStringLiteral("kpiLabel")), (QStringList{"Active\nProjects", "Completed\nThis Month", "Delayed\nProjects"}));
}

TEST_F(ProjectReportsScreenTest, UntilTheFirstReportTheOverlayCoversThePlaceholderWithItsThreeDelayBars)
{
    // Held back long enough for the placeholder to be checked before the report replaces it.
    answer("thisWeek", 4, std::chrono::milliseconds(400));
    open();
    ASSERT_TRUE(server().waitForRequests(1));
    ASSERT_TRUE(page->frame()->overlay()->isVisible());
    EXPECT_FALSE(page->hasReport());
    EXPECT_EQ(labelTexts(page, QStringLiteral("kpiValue")), (QStringList{"0", "0", "0"}));
    EXPECT_EQ(labelTexts(page, QStringLiteral("legendLabel")), (QStringList{"ActiveProjects", "CompletedProjects", "DelayedProjects"}));
    EXPECT_EQ(labelTexts(page, QStringLiteral("legendShare")), (QStringList{"0%", "0%", "0%"}));
    const auto *ring = page->findChild<RingChart *>();
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->wedges().empty());
    EXPECT_EQ(labelTexts(page, QStringLiteral("barLabel")), (QStringList{"Bugs", "Feature Requests", "Documentation"}));
    const QList<MeterBar *> bars = page->findChildren<MeterBar *>();
    ASSERT_EQ(bars.size(), 3);
    // The bars are filled against the largest count, so the first is full and the others are three
    // quarters and one quarter of it.
    EXPECT_DOUBLE_EQ(bars[0]->fraction(), 1.0);
    EXPECT_DOUBLE_EQ(bars[1]->fraction(), 0.75);
    EXPECT_DOUBLE_EQ(bars[2]->fraction(), 0.25);
    EXPECT_EQ(page->findChild<NoDelayedDataGraphic *>(), nullptr);

    // The server's report, which has no delays, takes the placeholder's place.
    ASSERT_TRUE(waitForReport(4));
    ASSERT_TRUE(runUntilIdle()); // the placeholder's body goes a turn later
    EXPECT_FALSE(page->frame()->overlay()->isVisible());
    EXPECT_TRUE(page->findChildren<MeterBar *>().isEmpty());
    EXPECT_NE(page->findChild<NoDelayedDataGraphic *>(), nullptr);
}

TEST_F(ProjectReportsScreenTest, TheBackButtonClosesThePageUnderTheOverlay)
{
    (void)fixture.navigator->push(new QWidget, QStringLiteral("below"));
    open(); // the server never answers
    ASSERT_TRUE(server().waitForRequests(1));
    ASSERT_TRUE(page->frame()->overlay()->isVisible());
    const QPointer<ProjectReportsScreen> shown = page;
    QTest::mouseClick(page->frame()->backButton(), Qt::LeftButton);
    // Only the route pushed beforehand is left, so the page was popped although its ask was still
    // open.
    EXPECT_TRUE(fixture.waitForRoutes({QStringLiteral("below")}));
}

TEST_F(ProjectReportsScreenTest, AFailedAskShowsItsTextAndTryAgainAsksOnceMore)
{
    replies[QStringLiteral("for=thisWeek")] = ScriptedReply::json(500, "report engine down");
    open();
    // No report ever arrives here, so waitForReport would time out; the face is what changes.
    ASSERT_TRUE(oz::test::waitUntil([&] { return page->face() == ProjectReportsScreen::Face::failed; }, 5000));
    EXPECT_FALSE(page->frame()->overlay()->isVisible());
    auto *message = page->findChild<ReportsMessage *>();
    ASSERT_NE(message, nullptr);
    // The null name matches labels of any object name, so the text is found wherever the message
    // puts it.
    EXPECT_TRUE(labelTexts(message, {}).contains(QStringLiteral("Failed to fetch project report, body: report engine down")))
        << labelTexts(message, {}).join(QLatin1Char('|')).toStdString();

    // Must come before the click, or the retry would be given the 500 again.
    answer("thisWeek", 5);
    QAbstractButton *retry = message->findChild<QAbstractButton *>();
    ASSERT_NE(retry, nullptr);
    retry->click();
    ASSERT_TRUE(waitForReport(5));
    // One request from opening and one from the retry; more would mean the page also asks again by
    // itself.
    EXPECT_EQ(server().requestCount(), 2);
}

// Sets the two maps alone; the report's other fields keep their defaults.
ProjectReportDetails projectReportWith(CountMap groups, CountMap issues)
{
    ProjectReportDetails report;
    report.projectGroups = std::move(groups);
    report.issues = std::move(issues);
    return report;
}

TEST(ProjectReportBodyTest, GroupsAreColouredByTheirExactKeyAndSharedByTheirTotal)
{
    // Keys differing only in case stay separate groups though both are labelled "Planned". The
    // total is 4, so the shares are 3/4 = 75%, 1/4 = 25% and 0/4 = 0%.
    const ProjectReportBody body(projectReportWith({{"Planned", 3}, {"planned", 1}, {"Delayed", 0}}, {}), Period::thisWeek, ScreenTheme{});
    EXPECT_EQ(labelTexts(&body, QStringLiteral("legendLabel")), (QStringList{"Planned", "Planned", "Delayed"}));
    EXPECT_EQ(labelTexts(&body, QStringLiteral("legendShare")), (QStringList{"75%", "25%", "0%"}));
    EXPECT_EQ(ProjectReportBody::groupColour(QStringLiteral("Planned")), colours::kPrimary);
    EXPECT_EQ(ProjectReportBody::groupColour(QStringLiteral("planned")), 0xFF9E9E9Eu);
    const auto *ring = body.findChild<RingChart *>();
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->caption(), "Total");
    // The group with a count of zero keeps its wedge, so wedges and legend entries match one to
    // one.
    ASSERT_EQ(ring->wedges().size(), 3u);
    // A full turn is 2π: 3/4 of it is 1.5π and 1/4 is 0.5π.
    EXPECT_DOUBLE_EQ(ring->wedges()[0].sweep, 1.5 * std::numbers::pi);
    EXPECT_DOUBLE_EQ(ring->wedges()[1].sweep, 0.5 * std::numbers::pi);
    EXPECT_EQ(labelTexts(&body, QStringLiteral("noDelayTitle")), QStringList{"No delays recorded"});
    EXPECT_TRUE(body.findChildren<MeterBar *>().empty());
}

TEST(ProjectReportBodyTest, DelayBarsAreFilledAgainstTheLargestCountAndTheMetricsStayVeiled)
{
    const ProjectReportBody body(projectReportWith({}, {{"Machine breakdown", 10}, {"Client confirmation", 5}}), Period::thisYear, ScreenTheme{});
    EXPECT_EQ(body.findChild<NoDelayedDataGraphic *>(), nullptr);
    const QList<MeterBar *> bars = body.findChildren<MeterBar *>();
    ASSERT_EQ(bars.size(), 2);
    // The largest count is 10, so the fractions are 10/10 = 1 and 5/10 = 0.5.
    EXPECT_DOUBLE_EQ(bars[0]->fraction(), 1.0);
    EXPECT_DOUBLE_EQ(bars[1]->fraction(), 0.5);
    EXPECT_EQ(bars[0]->colour(), colours::kDanger);
    const auto *veil = body.findChild<ComingSoonVeil *>();
    ASSERT_NE(veil, nullptr);
    EXPECT_EQ(labelTexts(veil, QStringLiteral("metricValue")), (QStringList{"87%", "12 days", "94%", "$24,580"}));
    // value(1) gives an empty string if the label is absent, so the check fails instead of reading
    // out of range.
    EXPECT_EQ(labelTexts(&body, QStringLiteral("kpiLabel")).value(1), "Completed\nThis Year");
}

} // namespace
} // namespace oz::test
