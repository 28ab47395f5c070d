#include "accounting/src/providers/ledger_providers.h"
#include "tests/app/accounting/providers/data_providers_fixture.h"
#include "tests/support/wait_for.h"

#include <QTest>

#include <gtest/gtest.h>

namespace oz::accounting::test {
namespace {

QByteArray budgetRowJson(const char *accountType, const char *subtype, int budget, int actual)
{
    return QStringLiteral(R"({"account":{"id":"a1","code":"4000","name":"Sales","type":"%1","subtype":"%2",)"
                          R"("isActive":true,"createdAt":20250101},"budget":%3,"actual":%4})")
        .arg(accountType, subtype)
        .arg(budget)
        .arg(actual)
        .toUtf8();
}

INSTANTIATE_TEST_SUITE_P(
    BudgetProviders, LiveLoadCheck,
    testing::Values(LiveLoadCase{"Budgets", watching(budgetsProvider), "budgets.list", "{}", {"budgets"}},
                    LiveLoadCase{"AmountsOfOneBudget", watching(budgetAmountsProvider("b1")), "budgets.amounts",
                                 R"({"budgetId":"b1"})", {"budget_lines"}, Unwatched::dropped, R"({"a1":[100,200]})"},
                    LiveLoadCase{"BudgetVersusActual",
                                 watching(budgetVsActualProvider(
                                     BudgetPeriodKey{.budgetId = "b1", .firstMonth = 3, .lastMonth = 5})),
                                 "budgets.versusActual", R"({"budgetId":"b1","fromMonth":3,"toMonth":5})",
                                 {"journal_entries", "journal_lines", "accounts", "budget_lines", "budgets", "settings"},
                                 Unwatched::dropped, "[" + budgetRowJson("income", "revenue", 1000, 1200) + "]"}),
    liveLoadCaseName);

class BudgetProvidersTest : public DataProvidersFixture
{
};

TEST_F(BudgetProvidersTest, AmountsKeepTheServersAccountOrder)
{
    answer("budgets.amounts", R"({"a9":[12.5,-3],"a1":[],"a5":[1,2]})");
    auto amounts = keepWatching(budgetAmountsProvider("b1"));
    ASSERT_TRUE(oz::test::waitUntil([&] { return amounts->value() != nullptr; }, 5000));
    EXPECT_EQ(*amounts->value(), (BudgetAmounts{{"a9", {12, -3}}, {"a1", {}}, {"a5", {1, 2}}}));
}

TEST_F(BudgetProvidersTest, VersusActualRowsGiveTheirVariance)
{
    answer("budgets.versusActual", "[" + budgetRowJson("income", "revenue", 1000, 1200) + "," +
                                       budgetRowJson("expense", "operatingExpense", 500, 650) + "]");
    auto rows = keepWatching(budgetVsActualProvider(BudgetPeriodKey{.budgetId = "b1"}));
    ASSERT_TRUE(oz::test::waitUntil([&] { return rows->value() != nullptr; }, 5000));
    EXPECT_EQ(lastBody("budgets.versusActual"), R"({"budgetId":"b1","fromMonth":0,"toMonth":11})");
    ASSERT_EQ(rows->value()->size(), 2u);
    EXPECT_EQ(rows->value()->at(0).variance(), 200);
    EXPECT_EQ(rows->value()->at(1).variance(), -150);
}

TEST_F(BudgetProvidersTest, EqualPeriodsShareOneStreamAndAnotherMonthLoadsApart)
{
    answer("budgets.versusActual", "[]");
    keepWatching(budgetVsActualProvider(BudgetPeriodKey{.budgetId = "b1", .firstMonth = 0, .lastMonth = 2}));
    keepWatching(budgetVsActualProvider(BudgetPeriodKey{.budgetId = "b1", .firstMonth = 0, .lastMonth = 2}));
    keepWatching(budgetVsActualProvider(BudgetPeriodKey{.budgetId = "b1", .firstMonth = 0, .lastMonth = 3}));
    keepWatching(budgetVsActualProvider(BudgetPeriodKey{.budgetId = "b2", .firstMonth = 0, .lastMonth = 2}));
    ASSERT_TRUE(waitForSent("budgets.versusActual", 3));
    EXPECT_EQ(sentBodies("budgets.versusActual"),
              (QStringList{R"({"budgetId":"b1","fromMonth":0,"toMonth":2})", R"({"budgetId":"b1","fromMonth":0,"toMonth":3})",
                           R"({"budgetId":"b2","fromMonth":0,"toMonth":2})"}));
}

} // namespace
} // namespace oz::accounting::test
