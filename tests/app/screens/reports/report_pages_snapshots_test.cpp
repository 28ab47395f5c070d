// Pictures of the production and project reports in both looks at 1280 × 720, for a developer to
// look at: with a report, empty, loading and failed.
#include "screens/reports/production_report_body.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/screens/reports/report_pages_fixture.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <QScrollArea>
#include <QScrollBar>

namespace oz::test {
namespace {

// Takes the two report pages through their filled, empty, failed and loading states and saves a
// picture of the window at each step, once per look. Replies are scripted before the page opens or
// a tab is tapped, the filled, empty and failed states are waited for, and the scroll position
// then decides which part of the body the picture shows. The pictures are not compared with
// anything here; the tests check only that each was written and that the failed states were
// reached.
ProductionReportDetails productionSnapshotReport()
{
    ProductionReportDetails report = productionReportOf(
        6, {utilisationRow("Roland VG3-640", 86.4), utilisationRow("Mimaki JV330", 72.5), utilisationRow("HP Latex 800", 54),
            utilisationRow("Epson SC-S80600", 38.2), utilisationRow("Mutoh ValueJet", 91), utilisationRow("Flatbed UV", 12.75)});
    // Replaces the whole overview that productionReportOf filled in. The states add up to the
    // total, 3 + 1 + 1 + 1 = 6, and the average is that of the six rows: 354.85 / 6 = 59.14.
    report.overview = {.totalPrinters = 6, .activePrinters = 3, .idlePrinters = 1, .maintenancePrinters = 1, .offlinePrinters = 1,
                       .averageUtilization = 59.14};
    report.downtimeAndIssues = {.totalMaintenanceMinutes = 470, .totalMaintenanceHours = 7.9, .averageMaintenancePerPrinter = 1.3};
    report.printJobsOverview = {.printing = 4, .pending = 9, .completedToday = 12};
    return report;
}

// The parameter is the look, true for dark; it sets both the platform look and the ending of the
// picture's name.
class ReportPagesSnapshots : public ReportPagesTest, public testing::WithParamInterface<bool>
{
protected:
    void snap(const char *picture)
    {
        // Pending work must finish first, or the picture could show the window before its last
        // change. "project_report" in the dark look is saved as
        // "report_pages/project_report_dark".
        ASSERT_TRUE(runUntilIdle());
        EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("report_pages/%1_%2").arg(QLatin1String(picture), GetParam() ? "dark" : "light"))
                         .isEmpty());
    }

    // Scrolls the page's body so that the widget of that name is at the top, or to the bottom.
    void scrollTo(const char *objectName = nullptr)
    {
        auto *scroll = fixture.window.findChild<QScrollArea *>(QStringLiteral("reportScroll"));
        ASSERT_NE(scroll, nullptr);
        QScrollBar *bar = scroll->verticalScrollBar();
        if (!objectName) {
            bar->setValue(bar->maximum());
            return;
        }
        const auto *target = scroll->widget()->findChild<QWidget *>(QLatin1String(objectName));
        ASSERT_NE(target, nullptr) << objectName;
        // The target's offset within the scrolled content, less 8 pixels of room above it. The
        // scroll bar limits the value to its range, so a widget near the end may stay lower in the
        // view.
        bar->setValue(target->mapTo(scroll->widget(), QPoint()).y() - 8);
    }

    // Taps the period's tab and waits for its answer.
    template<class Page>
    void choose(Page *page, int tab)
    {
        tapTab(page->tabs(), tab);
        // Ends on a failed answer as well as on a report, so a test that expects a failure checks
        // for it afterwards. The tap must already have started the loading, or the wait would end
        // at once.
        ASSERT_TRUE(oz::test::waitUntil([&] { return !page->isLoading(); }, 5000));
    }

    // Built after the base class has shown the window but before the test body opens a page, and
    // undone before the base's fixture is destroyed.
    PlatformLookScope look{GetParam()};
};

TEST_P(ReportPagesSnapshots, ProductionReport)
{
    replies[QStringLiteral("for=thisWeek")] = ScriptedReply::json(200, productionReportReply(productionSnapshotReport()));
    replies[QStringLiteral("for=today")] = ScriptedReply::json(200, productionReportReply(ProductionReportDetails::sample()));
    replies[QStringLiteral("for=thisMonth")] = ScriptedReply::json(400, R"({"message":"The report service is not reachable"})");
    auto *page = openPage<ProductionReportsScreen>(routes::kAdminProductionReport);
    ASSERT_TRUE(oz::test::waitUntil([&] { return !page->isLoading(); }, 5000));
    snap("production_report");
    scrollTo("jobKpis");
    snap("production_report_jobs");
    scrollTo("printerStatusCard");
    snap("production_report_status");
    scrollTo("insightsCard");
    snap("production_report_insights");
    scrollTo();
    snap("production_report_end");
    // Tab numbers depend on the page: here 0 is today and 2 is this month, while on the project
    // page 1 is this month and 2 is this year.
    choose(page, 0);
    snap("production_empty");
    scrollTo();
    snap("production_empty_end");
    choose(page, 2);
    EXPECT_NE(page->findChild<QWidget *>(QStringLiteral("productionReportFailed")), nullptr);
    snap("production_failed");
}

TEST_P(ReportPagesSnapshots, ProjectReport)
{
    // The groups total 27 and shares are cut, so Planned reads 14% (4/27 = 14.8%) and the legend
    // need not add up to 100%. The bars are filled to 8/8 = 1, 6/8 = 0.75 and 4/8 = 0.5.
    replies[QStringLiteral("for=thisWeek")] = ScriptedReply::json(
        200, projectReportReply(14, {{"Planned", 4}, {"Printing", 7}, {"Finishing", 6}, {"Installing", 5}, {"Delayed", 3}, {"archived", 2}},
                                {{"Machine breakdown", 8}, {"Client confirmation", 6}, {"Material shortage", 4}}));
    // A group with a count of zero makes the total zero, so the legend has an entry but the ring
    // has no wedges.
    replies[QStringLiteral("for=thisMonth")] = ScriptedReply::json(200, projectReportReply(0, {{"Planned", 0}}, {}));
    replies[QStringLiteral("for=thisYear")] = ScriptedReply::json(500, "upstream timeout");
    auto *page = openPage<ProjectReportsScreen>(routes::kAdminProjectReport);
    ASSERT_TRUE(oz::test::waitUntil([&] { return page->hasReport() && !page->isLoading(); }, 5000));
    snap("project_report");
    scrollTo("projectGroupsCard");
    snap("project_report_groups");
    scrollTo();
    snap("project_report_end");
    choose(page, 1);
    scrollTo();
    snap("project_empty_end");
    choose(page, 2);
    EXPECT_EQ(page->face(), ProjectReportsScreen::Face::failed);
    snap("project_failed");
}

TEST_P(ReportPagesSnapshots, WhileTheFirstReportLoads)
{
    // The server never answers.
    (void)fixture.navigator->push(new QWidget, QStringLiteral("below"));
    openPage<ProductionReportsScreen>(routes::kAdminProductionReport);
    // Before its first ask the page's body lies under the overlay.
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("report_pages/production_opening_%1").arg(GetParam() ? "dark" : "light")).isEmpty());
    snap("production_loading");
    // The production page goes first, so that the next pictures show the project page over the
    // "below" route alone.
    ASSERT_TRUE(fixture.navigator->popIfTop(fixture.window.findChild<ProductionReportsScreen *>()));
    auto *project = openPage<ProjectReportsScreen>(routes::kAdminProjectReport);
    snap("project_loading");
    // The placeholder's delay bars, under the overlay too.
    auto *scroll = project->findChild<QScrollArea *>(QStringLiteral("reportScroll"));
    ASSERT_NE(scroll, nullptr);
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    snap("project_loading_end");
}

// The generator names the cases by look, so one can be run alone, such as
// Looks/ReportPagesSnapshots.ProjectReport/dark.
INSTANTIATE_TEST_SUITE_P(Looks, ReportPagesSnapshots, testing::Bool(), [](const auto &info) { return info.param ? "dark" : "light"; });

} // namespace
} // namespace oz::test
