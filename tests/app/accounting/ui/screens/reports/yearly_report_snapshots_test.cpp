#include "accounting/src/ui/kit/ac_table_view.h"
#include "accounting/src/ui/kit/charts/comparison_chart.h"
#include "accounting/src/ui/kit/year_projects.h"
#include "tests/app/accounting/ui/kit/charts/chart_test_support.h"
#include "tests/app/accounting/ui/kit/kit_test_helpers.h"
#include "tests/app/accounting/ui/screens/reports/monthly_data.h"
#include "tests/app/accounting/ui/screens/reports/yearly_data.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <QListView>
#include <QScrollArea>

namespace oz::accounting::reports_test {
namespace {

// Each width and palette in a test of its own: one report page over a fresh module, so no shot
// catches another page leaving.
struct YearlyShot {
    int width;
    bool dark;
};

class YearlyReportShotsTest : public ReportsFixture, public testing::WithParamInterface<YearlyShot>
{
protected:
    void SetUp() override
    {
        ReportsFixture::SetUp();
        books.answer(QStringLiteral("reports.yearlyComparison"), yearlyReply(kYearlyThreeYears));
        books.answer(QStringLiteral("reports.projectFinancials"), yearProjectsReply(kYearlyProjects));
    }

    // Waits until the chart has grown and the projects panel has its figures, then shoots.
    void shoot(const ReportPage *page, const QString &name)
    {
        const auto [width, dark] = GetParam();
        // A body built again meanwhile grows a chart of its own: the one on show counts.
        ASSERT_TRUE(oz::test::waitUntil([page] {
            for (const ComparisonChart *chart : page->frame()->findChildren<ComparisonChart *>())
                if (chart->isVisible())
                    return chart_test::grown(*chart);
            return true;
        }, 5000));
        // Found afresh at each look, for the same reason.
        ASSERT_TRUE(oz::test::waitUntil([page] {
            const auto *projects = page->frame()->findChild<YearProjects *>();
            return projects == nullptr || projects->table() != nullptr;
        }, 5000));
        oz::test::runUntilIdle();
        const QString path = QStringLiteral("accounting/reports/") + name + QLatin1Char('_') + QString::number(width)
                             + (dark ? QStringLiteral("_dark") : QStringLiteral("_light"));
        EXPECT_FALSE(oz::test::snapshot(&navigator, path).isEmpty());
        // The window shows the top of a long body; its whole length too.
        for (const QString &bodyName : {QStringLiteral("yearlyBody"), QStringLiteral("monthlyBody")})
            if (auto *body = page->frame()->findChild<QScrollArea *>(bodyName)) {
                EXPECT_FALSE(oz::test::snapshot(body->widget(), path + QStringLiteral("_body")).isEmpty());
            }
    }

    oz::test::PlatformLookScope m_look{GetParam().dark};
};

TEST_P(YearlyReportShotsTest, AnOlderYearAndTheWholeBusiness)
{
    ReportPage *page = openReport(FinancialReport::yearlyComparison, GetParam().width);
    ASSERT_TRUE(waitForRows(page));
    auto *table = static_cast<AcTableView *>(page->frame()->findChild<QWidget *>(QStringLiteral("yearlyTable")));
    QTest::mouseClick(table->body()->viewport(), Qt::LeftButton, {}, table->rowRect(1).center());
    // The body is built again with 2024 in the accent.
    ASSERT_TRUE(oz::test::waitUntil([page] {
        const auto *shown = static_cast<AcTableView *>(page->frame()->findChild<QWidget *>(QStringLiteral("yearlyTable")));
        return shown && shown->shownCells(1).at(0).tone == AcTone::info;
    }, 5000));
    shoot(page, QStringLiteral("yearly_older_year"));

    kit_test::click(kit_test::tabAt(headerTabs(page, QStringLiteral("reportBasis")), 1));
    ASSERT_TRUE(oz::test::waitUntil([page] { return page->frame()->findChild<YearProjects *>() == nullptr && page->csvRows(); }, 5000));
    shoot(page, QStringLiteral("yearly_whole_business"));
}

TEST_P(YearlyReportShotsTest, NoYears)
{
    books.answer(QStringLiteral("reports.yearlyComparison"), yearlyReply({}));
    ReportPage *page = openReport(FinancialReport::yearlyComparison, GetParam().width);
    ASSERT_TRUE(oz::test::waitUntil([page] { return yearlyShowsEmptyState(page); }, 5000));
    shoot(page, QStringLiteral("yearly_no_years"));
}

// The monthly comparison shares the yearly report's body: its shots are taken the same way.
TEST_P(YearlyReportShotsTest, TheMonthlyComparisonWithItsChart)
{
    books.answer(QStringLiteral("reports.monthlyComparison"), monthlyReply(kMonthlyAutumn));
    ReportPage *page = openReport(FinancialReport::monthlyComparison, GetParam().width);
    ASSERT_TRUE(waitForRows(page));
    shoot(page, QStringLiteral("monthly"));
}

INSTANTIATE_TEST_SUITE_P(WidthsAndPalettes, YearlyReportShotsTest,
                         testing::Values(YearlyShot{1280, false}, YearlyShot{1280, true}, YearlyShot{390, false}, YearlyShot{390, true}));

} // namespace
} // namespace oz::accounting::reports_test
