/*
 * Checks the budget calculations and their wording by calling the functions directly, with no page
 * shown. Months are offsets from the start month of the financial year, and amounts are whole
 * minor units. The rows for the variance, key figures and footer tests are built from the
 * fixture's accounts, whose type decides which direction counts as good.
 */
#include "accounting/src/ui/screens/budgets/budget_figures.h"
#include "accounting/src/ui/screens/budgets/budget_months.h"
#include "tests/app/accounting/ui/screens/budgets/budgets_fixture.h"

#include <gtest/gtest.h>

namespace oz::accounting::budgets_test {
namespace {

// Two decimals, so 100000 stands for 1000.00.
const Money kBudgetMoney(QStringLiteral("AED"), 2);

TEST(BudgetMonthsTest, SpreadingPutsTheRemainderInTheLastMonth)
{
    struct Case {
        qint64 annual;
        qint64 month;
        qint64 last;
    };
    // The division rounds towards zero, also for negatives: -100 gives -8 a month, and the last
    // month takes -100 + 88 = -12. The twelve parts therefore add up to the annual amount.
    for (const Case &each : std::vector<Case>{{100000, 8333, 8337}, {-100, -8, -12}, {12, 1, 1}, {0, 0, 0}}) {
        SCOPED_TRACE(each.annual);
        std::vector<qint64> expected(11, each.month);
        expected.push_back(each.last);
        EXPECT_EQ(budgetSpread(each.annual), expected);
    }
}

TEST(BudgetMonthsTest, RangesFromAprilAreNamedByTheirMonths)
{
    struct Case {
        BudgetRange range;
        QString label;
    };
    // With a year starting in month 4, offset 0 is April and offset 9 is January. A range of one
    // month is named by that month alone.
    for (const Case &each : std::vector<Case>{{{0, 11}, "Full year"}, {{0, 2}, "Apr – Jun"}, {{9, 11}, "Jan – Mar"}, {{3, 3}, "Jul"}}) {
        SCOPED_TRACE(each.label.toStdString());
        EXPECT_EQ(budgetRangeLabel(each.range, 4), each.label);
    }
    const std::vector<BudgetRangeChoice> choices = budgetRangeChoices(2025, 4, QDate(2025, 12, 14));
    // The order matters to the indexes below: the quarters start at 1, the year to date is 5, and
    // the twelve months fill 6 to 17.
    ASSERT_EQ(choices.size(), 18U);
    EXPECT_EQ(choices.at(1).label, "Quarter 1");
    EXPECT_EQ(choices.at(1).range, (BudgetRange{0, 2}));
    EXPECT_EQ(choices.at(5).label, "Year to date");
    // December is month 12, and 12 - 4 = 8.
    EXPECT_EQ(choices.at(5).range, (BudgetRange{0, 8})) << "April to December";
    EXPECT_EQ(choices.at(6).label, "April");
    EXPECT_EQ(choices.back().label, "March");
    // Outside its own year the range is held within bounds: a year still to come gives its first
    // month, a finished one all twelve.
    EXPECT_EQ(budgetRangeLabel(budgetYearToDate(2026, 4, QDate(2025, 12, 14)), 4), "Apr") << "before the year starts";
    EXPECT_EQ(budgetRangeLabel(budgetYearToDate(2024, 4, QDate(2025, 12, 14)), 4), "Full year") << "after it ended";
}

TEST(BudgetFiguresTest, VarianceReadsInTheAccountsDirection)
{
    struct Case {
        const char *name;
        BudgetVsActualRow row;
        qint64 variance;
        QString percent;
        AcTone tone;
    };
    // Each row is account, budget, actual. An expense varies by budget less actual, 1000 - 800 =
    // 200, an income by actual less budget, 800 - 1000 = -200. The percentage is taken of the
    // budget, so without one a dash is shown and the tone isn't negative.
    const std::vector<Case> cases{
        {"an expense under budget", {kBudgetRent, 1000, 800}, 200, "+20%", AcTone::positive},
        {"an income under budget", {kBudgetSales, 1000, 800}, -200, "-20%", AcTone::negative},
        {"an expense over budget", {kBudgetRent, 1000, 1250}, -250, "-25%", AcTone::negative},
        {"nothing budgeted", {kBudgetRent, 0, 500}, -500, "–", AcTone::positive},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(each.row.variance(), each.variance);
        const AcCell cell = budgetVarianceCell(each.row);
        EXPECT_EQ(cell.content, each.percent);
        EXPECT_EQ(cell.tone, each.tone);
    }
    EXPECT_EQ(budgetUsedCell({kBudgetRent, 0, 500}).kind, AcCellKind::text) << "no bar without a budget";
    EXPECT_TRUE(budgetUsedCell({kBudgetRent, 0, 500}).content.isEmpty());
    // Spending above the budget, 1200 of 1000, still gets a bar.
    EXPECT_EQ(budgetUsedCell({kBudgetRent, 1000, 1200}).kind, AcCellKind::bar);
    EXPECT_DOUBLE_EQ(budgetUsedCell({kBudgetRent, 1000, 500}).bar.share, 0.5);
}

TEST(BudgetFiguresTest, TheKeyFiguresAndTheFooterWeighIncomeAgainstTheRest)
{
    // Net budget is 1000000 - 300000 = 700000 and net actual is 800000 - 360000 = 440000. The Bank
    // row is all zero and changes neither.
    const std::vector<BudgetVsActualRow> rows{{kBudgetSales, 1000000, 800000}, {kBudgetRent, 300000, 360000}, {kBudgetBank, 0, 0}};
    const std::vector<AcKpi> kpis = budgetKpis(rows, "Operating plan", kBudgetMoney);
    ASSERT_EQ(kpis.size(), 4U);
    EXPECT_EQ(kpis.at(0).note, "80% of " + kBudgetMoney.compact(1000000));
    EXPECT_EQ(kpis.at(1).note, "120% of " + kBudgetMoney.compact(300000));
    EXPECT_EQ(kpis.at(1).tone, AcTone::negative) << "spending over budget";
    EXPECT_EQ(kpis.at(2).value, kBudgetMoney.compact(440000));
    EXPECT_EQ(kpis.at(2).note, "Full-year budget " + kBudgetMoney.compact(700000));
    EXPECT_EQ(kpis.at(2).tone, AcTone::positive);
    EXPECT_EQ(kpis.at(3).value, "2");
    EXPECT_EQ(kpis.at(3).note, "Operating plan");

    // With no rows there is no budget to divide by, so the notes say so instead of giving a
    // percentage.
    const std::vector<AcKpi> loading = budgetKpis({}, "Operating plan", kBudgetMoney);
    EXPECT_EQ(loading.at(0).note, "Not budgeted");
    EXPECT_EQ(loading.at(1).note, "Not budgeted");

    const AcTableFooter footer = budgetFooter(rows, kBudgetMoney);
    ASSERT_EQ(footer.cells.size(), 6U);
    EXPECT_EQ(footer.cells.at(0)->content, "Net profit");
    EXPECT_EQ(*footer.cells.at(1), AcCell::amount(kBudgetMoney, 700000));
    EXPECT_EQ(*footer.cells.at(2), AcCell::amount(kBudgetMoney, 440000));
    // The net result varies as income does, actual less budget: 440000 - 700000 = -260000.
    EXPECT_EQ(*footer.cells.at(3), AcCell::amount(kBudgetMoney, -260000));
}

} // namespace
} // namespace oz::accounting::budgets_test
