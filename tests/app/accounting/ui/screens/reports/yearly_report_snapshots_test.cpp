#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_table_view.h"
#include "accounting/src/ui/kit/charts/comparison_chart.h"
#include "accounting/src/ui/kit/year_projects.h"
#include "tests/app/accounting/ui/kit/kit_test_helpers.h"
#include "tests/app/accounting/ui/screens/reports/yearly_data.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/support/snapshot.h"

#include <QListView>
#include <QScrollArea>

namespace oz::accounting::reports_test {
namespace {

class YearlyReportSnapshotsTest : public ReportsFixture
{
protected:
    void SetUp() override
    {
        ReportsFixture::SetUp();
        books.answer(QStringLiteral("reports.yearlyComparison"), yearlyReply(kYearlyThreeYears));
        books.answer(QStringLiteral("reports.projectFinancials"), yearProjectsReply(kYearlyProjects));
    }

    // Waits until the chart has grown and the projects panel has its figures, then shoots.
    void shoot(const ReportPage *page, const QString &name, bool dark, int width)
    {
        if (auto *chart = page->frame()->findChild<ComparisonChart *>()) {
            ASSERT_TRUE(QTest::qWaitFor([chart] { return chart->progress() == 1.0; }, 5000));
        }
        if (auto *projects = page->frame()->findChild<YearProjects *>()) {
            ASSERT_TRUE(QTest::qWaitFor([projects] { return projects->table() != nullptr; }, 5000));
        }
        oz::test::runUntilIdle();
        const QString path = QStringLiteral("accounting/reports/yearly_") + name + QLatin1Char('_') + QString::number(width)
                             + (dark ? QStringLiteral("_dark") : QStringLiteral("_light"));
        EXPECT_FALSE(oz::test::snapshot(&navigator, path).isEmpty());
        // A phone shows the top of the body; its whole length too.
        if (auto *body = page->frame()->findChild<QScrollArea *>(QStringLiteral("yearlyBody")); body && width < 700)
            EXPECT_FALSE(oz::test::snapshot(body->widget(), path + QStringLiteral("_body")).isEmpty());
    }

    void closeAll()
    {
        navigator.pop();
        hub = nullptr;
        oz::test::runUntilIdle();
    }
};

TEST_F(YearlyReportSnapshotsTest, AnOlderYearAndTheWholeBusiness)
{
    for (const int width : {1280, 390}) {
        for (const bool dark : {false, true}) {
            SCOPED_TRACE(width);
            oz::test::PlatformLookScope scope(dark);
            AcColors::setDark(dark);
            ReportPage *page = openReport(FinancialReport::yearlyComparison, width);
            ASSERT_TRUE(waitForRows(page));
            auto *table = static_cast<AcTableView *>(page->frame()->findChild<QWidget *>(QStringLiteral("yearlyTable")));
            QTest::mouseClick(table->body()->viewport(), Qt::LeftButton, {}, table->rowRect(1).center());
            // The body is built again with 2024 in the accent.
            ASSERT_TRUE(QTest::qWaitFor([page] {
                const auto *shown = static_cast<AcTableView *>(page->frame()->findChild<QWidget *>(QStringLiteral("yearlyTable")));
                return shown && shown->shownCells(1).at(0).tone == AcTone::info;
            }, 5000));
            shoot(page, QStringLiteral("older_year"), dark, width);

            kit_test::click(headerTabs(page, QStringLiteral("reportBasis"))->segmentAt(1));
            ASSERT_TRUE(QTest::qWaitFor([page] { return page->frame()->findChild<YearProjects *>() == nullptr && page->csvRows(); }, 5000));
            shoot(page, QStringLiteral("whole_business"), dark, width);
            closeAll();
        }
    }
    AcColors::setDark(false);
}

TEST_F(YearlyReportSnapshotsTest, NoYears)
{
    books.answer(QStringLiteral("reports.yearlyComparison"), yearlyReply({}));
    for (const int width : {1280, 390}) {
        for (const bool dark : {false, true}) {
            SCOPED_TRACE(width);
            oz::test::PlatformLookScope scope(dark);
            AcColors::setDark(dark);
            ReportPage *page = openReport(FinancialReport::yearlyComparison, width);
            ASSERT_TRUE(QTest::qWaitFor([page] { return yearlyShowsEmptyState(page); }, 5000));
            shoot(page, QStringLiteral("no_years"), dark, width);
            closeAll();
        }
    }
    AcColors::setDark(false);
}

} // namespace
} // namespace oz::accounting::reports_test
