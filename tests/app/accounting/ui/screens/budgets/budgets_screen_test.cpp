/*
 * Follows the budgets page through its two views, its range menu and the deletion of budgets,
 * reading what the tables, menus and key figures show. The page loads and renders over several
 * turns, so tests wait for a state before they read it, and they fetch widgets from the screen
 * again while waiting because those can be null in between. After a delete the test announces the
 * change itself, which makes the page load the list served beforehand.
 */
#include "accounting/src/ui/kit/ac_empty_state.h"
#include "accounting/src/ui/kit/ac_kpi_strip.h"
#include "accounting/src/ui/kit/ac_table_view.h"
#include "accounting/src/ui/screens/budgets/budget_kpis.h"
#include "accounting/src/ui/screens/budgets/plan_table.h"
#include "accounting/src/ui/screens/budgets/versus_actual.h"
#include "tests/app/accounting/ui/screens/budgets/budgets_fixture.h"
#include "tests/support/wait_for.h"

#include <QLabel>

namespace oz::accounting::budgets_test {
namespace {

class BudgetsScreenTest : public BudgetsFixture
{
protected:
    // Looks for a label with exactly this text. isVisibleTo ignores whether the screen itself is
    // on show but leaves out labels hidden within it.
    [[nodiscard]] static bool showsText(const QWidget *screen, const QString &text)
    {
        for (const QLabel *label : screen->findChildren<QLabel *>())
            if (label->isVisibleTo(screen) && label->text() == text)
                return true;
        return false;
    }

    // Presses the confirm dialog's accept button once it shows.
    void confirmDelete()
    {
        RoleButton *accept = nullptr;
        // The dialog comes up on a later turn, so both it and its button are looked up again on
        // each try. The assertion stops this helper before a null button would be clicked; it does
        // not end the calling test.
        ASSERT_TRUE(oz::test::waitUntil([&] {
            accept = shownDialog() ? shownDialog()->findChild<RoleButton *>(QStringLiteral("confirmButton")) : nullptr;
            return accept != nullptr;
        }, 5000));
        QTest::mouseClick(accept, Qt::LeftButton);
    }
};

TEST_F(BudgetsScreenTest, ThePlanRunsFromAprilOverActiveIncomeAndExpenseAccounts)
{
    BudgetsScreen *screen = openBudgets();
    screen->setView(BudgetView::plan);
    // Of the fixture's four accounts two remain: Bank is an asset and Old costs is inactive.
    ASSERT_TRUE(oz::test::waitUntil([screen] { return screen->planTable() && screen->planTable()->table()->rows().size() == 2; }, 5000));
    EXPECT_EQ(screen->rangeMenu(), nullptr) << "the range belongs to the comparison";
    const AcTableView *table = screen->planTable()->table();
    QStringList months;
    // Offsets run past the end of the calendar year: from month 4, offset 8 is December and offset
    // 9 is January.
    for (int offset = 0; offset < 12; ++offset)
        months.append(budgetShortMonth(4, offset));
    EXPECT_EQ(months, (QStringList{"Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec", "Jan", "Feb", "Mar"}));
    // Having the rows does not mean having the amounts, so Rent's first month is awaited as well.
    // Cell 0 holds the account, cells 1 to 12 the months and cell 13 the total.
    ASSERT_TRUE(oz::test::waitUntil([table] { return table->shownCells(1).at(1).content == "250.00"; }, 5000));
    EXPECT_EQ(table->shownCells(0).at(0).content, "4000 · Sales");
    EXPECT_EQ(table->shownCells(0).at(1).content, "·") << "an empty month";
    // Twelve months of 25000 make 300000.
    EXPECT_EQ(table->shownCells(1).at(13).content, Money(QStringLiteral("AED"), 2).plain(300000));
}

TEST_F(BudgetsScreenTest, TheRangeMenuNamesQuartersByTheirMonthsAndAsksForThem)
{
    BudgetsScreen *screen = openBudgets();
    // No view has been chosen here: the page opens on the comparison.
    ASSERT_TRUE(oz::test::waitUntil([screen] { return screen->versusActual() && screen->versusActual()->table(); }, 5000));
    ASSERT_NE(screen->rangeMenu(), nullptr);
    EXPECT_EQ(screen->rangeMenu()->trigger()->text(), "Full year");
    chooseIn(screen->rangeMenu(), QStringLiteral("Quarter 1"));
    ASSERT_TRUE(oz::test::waitUntil([screen] { return screen->rangeMenu() && screen->rangeMenu()->trigger()->text() == "Apr – Jun"; }, 5000));
    // The trigger's text can change before the new request has gone out, so a request with the new
    // end month is awaited before the last body is compared.
    ASSERT_TRUE(oz::test::waitUntil([this] { return askedWith("budgets.versusActual", [](const tk::Json &body) { return body["toMonth"] == tk::Json(2); }); }, 5000));
    // The months sent are offsets in the financial year, not calendar months: April to June is 0
    // to 2.
    EXPECT_EQ(lastBody("budgets.versusActual"), tk::Json::parse(R"({"budgetId":"b1","fromMonth":0,"toMonth":2})"));
    chooseIn(screen->rangeMenu(), QStringLiteral("Year to date"));
    // The fixture's date, 14 December 2025, makes December the last month of the year to date.
    ASSERT_TRUE(oz::test::waitUntil([screen] { return screen->rangeMenu() && screen->rangeMenu()->trigger()->text() == "Apr – Dec"; }, 5000));

    // The plan view has no range menu, so the range has to live in the screen to come through the
    // switch and back.
    screen->setView(BudgetView::plan);
    screen->setView(BudgetView::actual);
    EXPECT_EQ(screen->range(), (BudgetRange{0, 8})) << "switching views keeps the range";
}

TEST_F(BudgetsScreenTest, TheComparisonShowsVarianceInEachAccountsDirection)
{
    BudgetsScreen *screen = openBudgets();
    ASSERT_TRUE(oz::test::waitUntil([screen] { return screen->versusActual() && screen->versusActual()->table(); }, 5000));
    const AcTableView *table = screen->versusActual()->table();
    const Money money(QStringLiteral("AED"), 2);
    // Sales has 800000 of 1000000, and income varies by actual less budget, so -200000. Rent has
    // 250000 of 300000 and varies the other way round, so +50000.
    EXPECT_EQ(table->shownCells(0).at(3), AcCell::amount(money, -200000)) << "income under budget";
    EXPECT_EQ(table->shownCells(1).at(3), AcCell::amount(money, 50000)) << "spending under budget";
    // 50000 of 300000 is 16.7 percent, rounded to 17.
    EXPECT_EQ(table->shownCells(1).at(4).content, "+17%");
    const std::vector<AcKpi> kpis = [screen] {
        std::vector<AcKpi> shown;
        for (const AcKpiStrip::Cell *cell : screen->kpis()->strip()->cells())
            shown.push_back(cell->kpi());
        return shown;
    }();
    ASSERT_EQ(kpis.size(), 4U);
    EXPECT_EQ(kpis.at(0).note, "80% of " + money.compact(1000000));
}

TEST_F(BudgetsScreenTest, OneBudgetHasNoDropdownAndDeletingFallsBackToTheFirstThenToNone)
{
    BudgetsScreen *screen = openBudgets();
    ASSERT_NE(screen->budgetDropdown(), nullptr);
    // The second budget is selected so that deleting it forces the page to fall back on another
    // one.
    screen->select(QStringLiteral("b2"));
    EXPECT_EQ(screen->shownBudget()->name, "Stretch plan");

    // The shorter list is served before the delete, so that the reload no longer finds b2.
    serveBudgets({budgetRow("b1", "Operating plan", 2025)});
    chooseIn(screen->manageMenu(), QStringLiteral("Delete"));
    ASSERT_TRUE(oz::test::waitUntil([this] { return shownDialog() != nullptr; }, 5000));
    EXPECT_EQ(shownDialog()->title(), "Delete Stretch plan?");
    confirmDelete();
    ASSERT_TRUE(waitForToast("Budget deleted"));
    EXPECT_EQ(lastBody("budgets.delete"), tk::Json::parse(R"({"id":"b2"})"));
    ASSERT_TRUE(books.emitChanged({QStringLiteral("budgets")}));
    // The dropdown goes away along with the second budget, as one budget leaves nothing to choose.
    ASSERT_TRUE(oz::test::waitUntil([screen] { return screen->shownBudget() && screen->shownBudget()->id == "b1" && !screen->budgetDropdown(); }, 5000));

    serveBudgets({});
    // The second delete shows the same message as the first, so the old toast is cleared to keep
    // the next wait from being met by it.
    ToastManager::instance().clear();
    chooseIn(screen->manageMenu(), QStringLiteral("Delete"));
    confirmDelete();
    ASSERT_TRUE(waitForToast("Budget deleted"));
    ASSERT_TRUE(books.emitChanged({QStringLiteral("budgets")}));
    ASSERT_TRUE(oz::test::waitUntil([screen] { return !screen->shownBudget() && showsText(screen, "No budgets yet"); }, 5000));
    // With no budget left there is nothing to rename, fill or delete, so the menu is gone too.
    EXPECT_EQ(screen->manageMenu(), nullptr);
}

} // namespace
} // namespace oz::accounting::budgets_test
