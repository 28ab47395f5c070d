#include "accounting/src/ui/kit/ac_colors.h"
#include "tests/app/accounting/ui/screens/reports/reports_data.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/support/snapshot.h"

namespace oz::accounting::reports_test {
namespace {

class ReportSnapshotsTest : public ReportsFixture
{
protected:
    void SetUp() override
    {
        ReportsFixture::SetUp();
        books.answer(QStringLiteral("reports.profitAndLoss"), profitAndLossReply());
        books.answer(QStringLiteral("reports.balanceSheet"), balanceSheetReply());
        books.answer(QStringLiteral("reports.trialBalance"), trialBalanceReply());
    }

    void shoot(const QString &name, bool dark, int width)
    {
        oz::test::runUntilIdle();
        const QString path = QStringLiteral("accounting/reports/") + name + QLatin1Char('_') + QString::number(width) +
                             (dark ? QStringLiteral("_dark") : QStringLiteral("_light"));
        EXPECT_FALSE(oz::test::snapshot(&navigator, path).isEmpty());
    }

    void shootReport(FinancialReport report, const QString &name, bool dark, int width)
    {
        ReportPage *page = openReport(report, width);
        ASSERT_TRUE(waitForRows(page));
        shoot(name, dark, width);
        section->pop();
        oz::test::runUntilIdle();
    }
};

TEST_F(ReportSnapshotsTest, TheHubAndTheStatementsOnADesktop)
{
    for (const bool dark : {false, true}) {
        oz::test::PlatformLookScope scope(dark);
        AcColors::setDark(dark);
        openHub(1280);
        ASSERT_TRUE(QTest::qWaitFor([this] { return hub->findChild<QWidget *>(QStringLiteral("reportLink")) != nullptr; }, 5000));
        shoot(QStringLiteral("hub"), dark, 1280);
        shootReport(FinancialReport::profitAndLoss, QStringLiteral("profit_and_loss"), dark, 1280);
        shootReport(FinancialReport::balanceSheet, QStringLiteral("balance_sheet"), dark, 1280);
        shootReport(FinancialReport::trialBalance, QStringLiteral("trial_balance"), dark, 1280);
        navigator.pop();
        hub = nullptr;
        oz::test::runUntilIdle();
    }
    AcColors::setDark(false);
}

TEST_F(ReportSnapshotsTest, AStatementOnAPhone)
{
    shootReport(FinancialReport::profitAndLoss, QStringLiteral("profit_and_loss"), false, 390);
}

} // namespace
} // namespace oz::accounting::reports_test
