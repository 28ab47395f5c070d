// The production report page: its asks per period and what it draws of a report, an empty one
// and a failed one.
#include "components/coming_soon_veil.h"
#include "core/theme/theme_tokens.h"
#include "providers/printer_provider.h"
#include "screens/reports/indeterminate_bar.h"
#include "screens/reports/meter_bar.h"
#include "screens/reports/production_report_body.h"
#include "screens/reports/production_report_header.h"
#include "screens/reports/reports_message.h"
#include "screens/reports/ring_chart.h"
#include "tests/app/screens/reports/report_pages_fixture.h"
#include "tests/support/wait_for.h"

#include <QAbstractButton>

namespace oz::test {
namespace {

// Adds to the shared page fixture what this page needs: opening it, scripting an answer per period
// and waiting for a certain report. The tests give each period a different number of printers, and
// that number tells which report is on show.
class ProductionReportsScreenTest : public ReportPagesTest
{
protected:
    // Has to run before waitForReport(), which reads the stored page.
    ProductionReportsScreen *open()
    {
        page = openPage<ProductionReportsScreen>(routes::kAdminProductionReport);
        return page;
    }

    // Both conditions are needed: the page goes on showing the previous report while another
    // loads, so the figures alone do not say that loading has ended.
    bool waitForReport(qint64 totalPrinters)
    {
        return oz::test::waitUntil([&] { return !page->isLoading() && page->shownReport().overview.totalPrinters == totalPrinters; }, 5000);
    }

    // Scripts the reply for one period, found by the "for=" part of the query. Calling it again
    // for the same period replaces the earlier reply, which is how a failed ask is made to succeed
    // the second time.
    void answer(const char *period, const ProductionReportDetails &details, std::chrono::milliseconds delay = {})
    {
        ScriptedReply reply = ScriptedReply::json(200, productionReportReply(details));
        reply.delay = delay;
        replies[QStringLiteral("for=") + QLatin1String(period)] = reply;
    }

    // Null until open() has been called.
    ProductionReportsScreen *page = nullptr;
};

TEST_F(ProductionReportsScreenTest, AsksOncePerPeriodAndKeepsTheShownReportWhileAnotherLoads)
{
    answer("thisWeek", productionReportOf(4));
    // The delay keeps the month's ask under way long enough to look at the page while it loads.
    answer("thisMonth", productionReportOf(9), std::chrono::milliseconds(300));
    open();
    // Before the first ask the body lies under the overlay, the header free.
    EXPECT_EQ(qobject_cast<ProductionReportBody *>(page->frame()->content()), nullptr);
    EXPECT_TRUE(page->frame()->overlay()->isVisible());
    EXPECT_TRUE(page->frame()->progressBar()->isRunning());
    ASSERT_TRUE(waitForReport(4));
    EXPECT_FALSE(page->frame()->overlay()->isVisible());
    EXPECT_FALSE(page->frame()->progressBar()->isRunning());
    EXPECT_EQ(queries(), QStringList{"/reports/production?for=thisWeek"});

    // The tabs stand in the order today, this week, this month, so index 2 asks for the month.
    tapTab(page->tabs(), 2);
    EXPECT_EQ(page->period(), ReportPeriod::thisMonth);
    EXPECT_TRUE(page->frame()->progressBar()->isRunning());
    // The old report stays in view while the progress bar runs.
    EXPECT_EQ(page->shownReport().overview.totalPrinters, 4);
    ASSERT_TRUE(waitForReport(9));
    EXPECT_EQ(labelTexts(page, QStringLiteral("activeOfTotal")), QStringList{"of 9 total"});

    tapTab(page->tabs(), 1);
    ASSERT_TRUE(waitForReport(4));
    // Going back to the week added no third query: its report was already held, so the page drew
    // it without asking again.
    EXPECT_EQ(queries(), (QStringList{"/reports/production?for=thisWeek", "/reports/production?for=thisMonth"}));
}

TEST_F(ProductionReportsScreenTest, TwoQuickTapsDrawOnlyTheLatestAnswer)
{
    answer("thisWeek", productionReportOf(4));
    answer("thisMonth", productionReportOf(9), std::chrono::milliseconds(300));
    answer("today", productionReportOf(2));
    open();
    ASSERT_TRUE(waitForReport(4));
    // The month is asked for first but answers 300 ms late, so its reply comes in after today's.
    tapTab(page->tabs(), 2);
    tapTab(page->tabs(), 0);
    ASSERT_TRUE(waitForReport(2));
    // The month's late answer is held by the printer holder but not drawn.
    ASSERT_TRUE(oz::test::waitUntil([&] { return fixture.container.read(printerNotifierProvider).report.contains(ReportPeriod::thisMonth); }, 5000));
    // Lets the page react to the late answer before the checks. Otherwise they could pass only
    // because the page had not yet been told of it.
    ASSERT_TRUE(runUntilIdle());
    EXPECT_EQ(page->period(), ReportPeriod::today);
    EXPECT_EQ(page->shownReport().overview.totalPrinters, 2);
    EXPECT_EQ(page->tabs()->chosen(), 0);
}

TEST_F(ProductionReportsScreenTest, AFailedAskShowsItsTextAndTryAgainAsksOnceMore)
{
    replies[QStringLiteral("for=thisWeek")] = ScriptedReply::json(400, R"({"message":"report engine down"})");
    open();
    ASSERT_TRUE(oz::test::waitUntil([&] { return page->findChild<ReportsMessage *>(QStringLiteral("productionReportFailed")); }, 5000));
    EXPECT_FALSE(page->frame()->progressBar()->isRunning());
    auto *message = page->findChild<ReportsMessage *>(QStringLiteral("productionReportFailed"));
    ASSERT_NE(message, nullptr);
    // All label texts are joined, so the check does not depend on which line of the message
    // carries the server's words.
    const QString shown = labelTexts(message, {}).join(QLatin1Char('\n'));
    EXPECT_TRUE(shown.contains(QStringLiteral("report engine down"))) << shown.toStdString();

    // The good reply must be in place before the click, which sends the request.
    answer("thisWeek", productionReportOf(3));
    QAbstractButton *retry = message->findChild<QAbstractButton *>();
    ASSERT_NE(retry, nullptr);
    retry->click();
    ASSERT_TRUE(waitForReport(3));
    EXPECT_NE(qobject_cast<ProductionReportBody *>(page->frame()->content()), nullptr);
    // The failed ask and the one from the button; nothing was asked in between.
    EXPECT_EQ(server().requestCount(), 2);
}

// The report's body on its own, given the report.
class ProductionReportBodyTest : public testing::Test
{
protected:
    // Each call replaces the body and destroys the one before it, so pointers to widgets of an
    // earlier body must not be used afterwards. The fixture keeps ownership of what is returned.
    ProductionReportBody *draw(const ProductionReportDetails &report)
    {
        body = std::make_unique<ProductionReportBody>(report, ScreenTheme{});
        return body.get();
    }
    // Reads the current body, so draw() has to come first.
    [[nodiscard]] QStringList texts(const QString &objectName) const { return labelTexts(body.get(), objectName); }

    std::unique_ptr<ProductionReportBody> body;
};

TEST_F(ProductionReportBodyTest, UtilisationCardsTakeTheirColourFromTheTruncatedPercentage)
{
    // The values sit on the limits. 39.9 is cut to 39 and stays in the danger colour, where
    // rounding to 40 would have made it a warning; 40 and 70 already belong to the next colour up.
    draw(productionReportOf(4, {utilisationRow("A", 39.9), utilisationRow("B", 40), utilisationRow("C", 70), utilisationRow("D", 130)}));
    EXPECT_EQ(texts(QStringLiteral("utilizationBadge")), (QStringList{"39%", "40%", "70%", "130%"}));
    std::vector<std::pair<double, QRgb>> bars;
    for (const MeterBar *bar : body->findChildren<MeterBar *>(QStringLiteral("utilizationBar")))
        bars.emplace_back(bar->fraction(), bar->colour());
    // The bars are filled from the truncated percentage too, hence 0.39 for 39.9. At 130 the badge
    // tells the full figure while the bar stops at 1.0.
    const std::vector<std::pair<double, QRgb>> expected = {
        {0.39, colours::kDanger}, {0.40, colours::kWarning}, {0.70, colours::kSuccess}, {1.0, colours::kSuccess}};
    ASSERT_EQ(bars.size(), expected.size());
    for (std::size_t i = 0; i < bars.size(); ++i) {
        EXPECT_DOUBLE_EQ(bars[i].first, expected[i].first) << i;
        EXPECT_EQ(bars[i].second, expected[i].second) << i;
    }
    // value(0) gives an empty string when no label was found, so a missing card fails the
    // comparison instead of reading past the list.
    EXPECT_EQ(texts(QStringLiteral("utilizationHours")).value(0), "12.5h / 40.0h");
    EXPECT_EQ(texts(QStringLiteral("utilizationJobs")).value(0), "3 jobs");
}

TEST_F(ProductionReportBodyTest, TheRankingTakesTheFiveMostUtilisedHighestFirst)
{
    // Sorted from the highest this gives P3 and P5 at 85, P2 at 84.9, P7 at 60 and P4 at 50. P6
    // and P1 fall outside the five, but still have their own cards.
    draw(productionReportOf(7, {utilisationRow("P1", 10), utilisationRow("P2", 84.9), utilisationRow("P3", 85), utilisationRow("P4", 50),
                                utilisationRow("P5", 85), utilisationRow("P6", 20), utilisationRow("P7", 60)}));
    EXPECT_EQ(body->findChildren<QWidget *>(QStringLiteral("utilizationCard")).size(), 7);
    // Equals keep the server's order.
    EXPECT_EQ(texts(QStringLiteral("rankingName")), (QStringList{"P3", "P5", "P2", "P7", "P4"}));
    EXPECT_EQ(texts(QStringLiteral("rankingBadge")), (QStringList{"1", "2", "3", "4", "5"}));
    // Values are cut, not rounded, so P2 shows 84. The insight line below writes its figure with
    // one decimal instead.
    EXPECT_EQ(texts(QStringLiteral("rankingValue")), (QStringList{"85", "85", "84", "60", "50"}));
    const QList<MeterBar *> bars = body->findChildren<MeterBar *>(QStringLiteral("rankingBar"));
    ASSERT_EQ(bars.size(), 5);
    // The ranking needs 85 for the success colour, where the cards need only 70: P5 at 85 just
    // reaches it, and P2 at 84.9 does not.
    EXPECT_EQ(bars[1]->colour(), colours::kSuccess);
    EXPECT_EQ(bars[2]->colour(), colours::kWarning);
    EXPECT_EQ(texts(QStringLiteral("insightLine")).value(0), "• Most utilized: P3 (85.0%)");
}

TEST_F(ProductionReportBodyTest, InsightsNameTheMostAndTheLeastUtilised)
{
    struct Case {
        const char *what;
        std::vector<PrinterUtilizationData> rows;
        QStringList lines;
    };
    // The lowest printer is named only when it is below 80, so exactly 80 adds no line. A single
    // printer can be both the most and the least used. In a tie for the lowest the later row is
    // named, Z and not Y, whereas in the ranking the earlier of two equals comes first.
    const Case cases[] = {
        {"one printer at 50", {utilisationRow("X", 50)},
         {"Most utilized: X (50.0%)", "Underutilized: X (50.0%)", "Consider redistributing jobs to balance load"}},
        {"a lowest of exactly 80", {utilisationRow("X", 95), utilisationRow("Y", 80)}, {"Most utilized: X (95.0%)"}},
        {"a tie for the lowest", {utilisationRow("X", 90), utilisationRow("Y", 30), utilisationRow("Z", 30)},
         {"Most utilized: X (90.0%)", "Underutilized: Z (30.0%)", "Consider redistributing jobs to balance load"}},
        {"no printers", {}, {}},
    };
    // The lines come without the bullet that the drawn label puts in front of them.
    for (const Case &c : cases)
        EXPECT_EQ(ProductionReportBody::insightLines(productionReportOf(1, c.rows)), c.lines) << c.what;
}

TEST_F(ProductionReportBodyTest, AnEmptyReportSaysSoInEveryCard)
{
    ProductionReportDetails report = ProductionReportDetails::sample();
    // 7.9 hours are shown as "7h" at the end of the test: hours are cut to whole ones as well.
    report.downtimeAndIssues.totalMaintenanceHours = 7.9;
    draw(report);
    EXPECT_EQ(texts(QStringLiteral("emptyTitle")), (QStringList{"No Printers", "No Printers to Rank"}));
    EXPECT_EQ(texts(QStringLiteral("insightsTitle")), QStringList{"No Utilization Insights"});
    const auto *ring = body->findChild<RingChart *>();
    ASSERT_NE(ring, nullptr);
    // States with no printers get no wedge, while the legend keeps all four of its lines. With a
    // total of zero each share reads 0%.
    EXPECT_TRUE(ring->wedges().empty());
    EXPECT_EQ(ring->total(), 0);
    EXPECT_EQ(ring->caption(), "Printers");
    EXPECT_EQ(texts(QStringLiteral("legendLabel")), (QStringList{"Active", "Idle", "Maintenance", "Offline"}));
    EXPECT_EQ(texts(QStringLiteral("legendShare")), (QStringList{"0%", "0%", "0%", "0%"}));
    EXPECT_EQ(texts(QStringLiteral("totalDowntime")), QStringList{"7h"});
}

TEST_F(ProductionReportBodyTest, TheLegendSharesAreTruncatedAndTheIssuesStayVeiled)
{
    ProductionReportDetails report = ProductionReportDetails::sample();
    // 3 of 4 printers are active and 1 is idle, which gives 75% and 25%; the two states left out
    // stay at zero.
    report.overview = {.totalPrinters = 4, .activePrinters = 3, .idlePrinters = 1};
    draw(report);
    EXPECT_EQ(texts(QStringLiteral("legendShare")), (QStringList{"75%", "25%", "0%", "0%"}));
    const QList<ComingSoonVeil *> veils = body->findChildren<ComingSoonVeil *>();
    ASSERT_EQ(veils.size(), 2); // the average time per project and the most common issues
    // The issues are taken from the last veil found, so this relies on the order in which the body
    // creates its cards.
    const QStringList issues = labelTexts(veils.back(), QStringLiteral("barLabel"));
    EXPECT_EQ(issues.first(), "Paper jam");
    EXPECT_EQ(issues.last(), "Software error");
    const QList<MeterBar *> bars = veils.back()->findChildren<MeterBar *>();
    // Each bar is measured against the largest count: 12 fills its bar, and 3 gives 3 / 12 = 0.25.
    ASSERT_EQ(bars.size(), 5);
    EXPECT_DOUBLE_EQ(bars[2]->fraction(), 1.0);  // "Head cleaning" 12
    EXPECT_DOUBLE_EQ(bars[3]->fraction(), 0.25); // "Power failure" 3
}

TEST(ProductionReportHeaderTest, ShowsTheActivePrintersOfTheTotalAndTheAverageWithOneDecimal)
{
    struct Case {
        OverviewData printers;
        const char *active;
        const char *ofTotal;
        double fraction;
        const char *average;
    };
    // With no printers at all the bar's fraction has to be 0 and not the result of dividing by
    // zero. 72.46 becomes 72.5%, so the header rounds its average, unlike the whole percentages on
    // the cards.
    const Case cases[] = {
        {{}, "0", "of 0 total", 0.0, "0.0%"},
        {{.totalPrinters = 4, .activePrinters = 3, .averageUtilization = 72.46}, "3", "of 4 total", 0.75, "72.5%"},
        {{.totalPrinters = 2, .activePrinters = 2, .averageUtilization = 80}, "2", "of 2 total", 1.0, "80.0%"},
    };
    for (const Case &c : cases) {
        const ProductionReportHeader header(c.printers, {}, ScreenTheme{});
        EXPECT_EQ(labelTexts(&header, QStringLiteral("activeCount")), QStringList{c.active});
        EXPECT_EQ(labelTexts(&header, QStringLiteral("activeOfTotal")), QStringList{c.ofTotal});
        const auto *bar = header.findChild<MeterBar *>(QStringLiteral("activeBar"));
        ASSERT_NE(bar, nullptr);
        EXPECT_DOUBLE_EQ(bar->fraction(), c.fraction) << c.ofTotal;
        // The search is narrowed to this one figure, so that a value label of the same name
        // elsewhere in the header cannot get into the list.
        const auto *average = header.findChild<QWidget *>(QStringLiteral("averageUtilization"));
        ASSERT_NE(average, nullptr);
        EXPECT_EQ(labelTexts(average, QStringLiteral("figureValue")), QStringList{c.average});
    }
}

} // namespace
} // namespace oz::test
