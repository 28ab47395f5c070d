/*
 * Takes pictures of the budgets page in two widths, each light and dark: the comparison, the plan,
 * the row dialog and the page without budgets. Each picture waits until the data it should show
 * has arrived, because a picture taken early would show a loading state. The width and palette
 * come from the test parameter and also go into the picture's name.
 */
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/screens/budgets/budget_row_dialog.h"
#include "accounting/src/ui/screens/budgets/plan_table.h"
#include "accounting/src/ui/screens/budgets/versus_actual.h"
#include "tests/app/accounting/ui/screens/budgets/budgets_fixture.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

namespace oz::accounting::budgets_test {
namespace {

// Each width and palette in a test of its own, over a fresh module.
struct BudgetsShot {
    int width;
    bool dark;
};

class BudgetsShotsTest : public BudgetsFixture, public testing::WithParamInterface<BudgetsShot>
{
protected:
    void SetUp() override
    {
        // The base set-up answers budgets.versusActual too, so this set-up has to come after it
        // for the richer rows to be the ones served.
        BudgetsFixture::SetUp();
        // The rows cover different looks: Sales at 70 percent of its budget, Rent above its
        // budget, Ink and media below it, and Marketing with spending but no budget.
        books.answer(QStringLiteral("budgets.versusActual"),
                     versusActualReply({{kBudgetSales, 12000000, 8400000}, {kBudgetRent, 3600000, 3900000},
                                        {budgetAccount("6200", "Ink and media", AccountType::expense, AccountSubtype::costOfSales), 2400000, 2000000},
                                        {budgetAccount("6300", "Marketing", AccountType::expense, AccountSubtype::operatingExpense), 0, 120000}}));
    }

    void shoot(const QString &name)
    {
        const auto [width, dark] = GetParam();
        // Pending work is finished first so that the picture shows a settled page.
        oz::test::runUntilIdle();
        // An empty result counts as failure. A name reads, for example,
        // accounting/budgets/plan_390_dark.
        EXPECT_FALSE(oz::test::snapshot(&navigator, QStringLiteral("accounting/budgets/") + name + QLatin1Char('_') + QString::number(width)
                                                        + (dark ? QStringLiteral("_dark") : QStringLiteral("_light")))
                         .isEmpty());
    }

    // As a member it takes effect when the test object is built, before SetUp creates any widget,
    // and lasts until after TearDown.
    oz::test::PlatformLookScope m_look{GetParam().dark};
};

TEST_P(BudgetsShotsTest, AgainstActualThePlanAndARow)
{
    BudgetsScreen *screen = openBudgets(GetParam().width);
    ASSERT_TRUE(oz::test::waitUntil([screen] { return screen->versusActual() && screen->versusActual()->table(); }, 5000));
    shoot(QStringLiteral("versus_actual"));

    screen->setView(BudgetView::plan);
    // Two rows alone are not enough: the amounts can arrive later, and Rent, the last row, would
    // be pictured with empty months.
    ASSERT_TRUE(oz::test::waitUntil([screen] {
        return screen->planTable() && screen->planTable()->table()->rows().size() == 2
               && screen->planTable()->table()->rows().back().months.front() != 0;
    }, 5000));
    shoot(QStringLiteral("plan"));

    AcTableView *table = screen->planTable()->table();
    // Row 1 is Rent, the row that has amounts to show in the dialog.
    QTest::mouseClick(table->body()->viewport(), Qt::LeftButton, {}, table->rowRect(1).center());
    ASSERT_TRUE(waitForDialog<BudgetRowDialog>());
    shoot(QStringLiteral("row_dialog"));
}

TEST_P(BudgetsShotsTest, NoBudgets)
{
    // The page is built by hand because openBudgets waits for the manage menu, which does not
    // exist without a budget.
    serveBudgets({});
    auto *screen = new BudgetsScreen(container.ref());
    page = screen;
    show(screen, GetParam().width);
    // The request for the list is awaited first, then the button.
    ASSERT_TRUE(oz::test::waitUntil([this] { return books.sent(QStringLiteral("budgets.list")) > 0; }, 5000));
    ASSERT_TRUE(oz::test::waitUntil([screen] { return screen->newBudgetButton() != nullptr; }, 5000));
    shoot(QStringLiteral("empty"));
}

INSTANTIATE_TEST_SUITE_P(Looks, BudgetsShotsTest,
                         testing::Values(BudgetsShot{1280, false}, BudgetsShot{1280, true}, BudgetsShot{390, false}, BudgetsShot{390, true}),
                         [](const testing::TestParamInfo<BudgetsShot> &info) {
                             // Gives names such as 390Dark. gtest requires them to be unique and
                             // made of letters, digits or underscores.
                             return std::to_string(info.param.width) + (info.param.dark ? "Dark" : "Light");
                         });

} // namespace
} // namespace oz::accounting::budgets_test
