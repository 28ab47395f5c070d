/*
 * Checks how budget calls turn arguments into request bodies and replies into values, along with
 * the variance arithmetic, which needs no server. A reply is set with answer before the call runs,
 * and sentBody then gives back what was sent. outcomeOf folds a call into a text, "ok" on success
 * and kUnreadable for a reply of the wrong shape. Amounts are whole numbers, so fractions in
 * replies are cut toward zero, while a null or a text in place of an amount fails the call.
 */
#include "accounting/src/services/budget_service.h"

#include "tests/app/accounting/services/books_service_fixture.h"

#include <stdexcept>

namespace oz::accounting::test {
namespace {

// Builds the object for a row's "account" key, varying the type and subtype alone. Both are pasted
// in unescaped, so they must hold no quotes or backslashes.
QByteArray budgetAccountJson(const char *type, const char *subtype)
{
    return QByteArray(R"({"id":"a1","code":"4000","name":"Account","type":")") + type + R"(","subtype":")" + subtype +
           R"(","isActive":true,"createdAt":20250101})";
}

class BudgetServiceTest : public BooksServiceTest
{
};

TEST_F(BudgetServiceTest, SetAmountsNeedsExactlyTwelveMonthsBeforeAnythingIsSent)
{
    // A good answer is in place before the bad calls, so a row that slipped through would succeed
    // and reach ADD_FAILURE instead of failing for some other reason.
    answer("budgets.setAmounts", "null");
    // 11 and 13 sit on either side of the one accepted length, and 0 covers the empty row.
    for (std::size_t count : {std::size_t(11), std::size_t(13), std::size_t(0)}) {
        try {
            waitForTask(books.budgets().setAmounts("b1", "a1", std::vector<qint64>(count, 100)));
            ADD_FAILURE() << count << " months were accepted";
        } catch (const std::invalid_argument &error) {
            EXPECT_STREQ(error.what(), "A budget row needs 12 months") << count;
        }
    }
    // The count covers all three refused rows, so the length check has to come before the request
    // goes out.
    EXPECT_EQ(server.requestCount(), 0);

    // Twelve zeros are accepted: the rule is about the number of months, not about what they hold.
    EXPECT_EQ(outcomeOf(books.budgets().setAmounts("b1", "a1", std::vector<qint64>(12, 0))), "ok");
    EXPECT_EQ(sentBody("budgets.setAmounts"),
              R"({"budgetId":"b1","accountId":"a1","months":[0,0,0,0,0,0,0,0,0,0,0,0]})");
}

// Variance is actual minus budget for income and budget minus actual for the other types, so a
// positive figure is the favourable one. The percentage divides by the budget's size without its
// sign. For an expense budget of -500 and an actual of -400, the variance is -500 + 400 = -100 and
// the percentage -100 / 500 = -20; dividing by -500 would turn it into a gain.
TEST(BudgetVariance, FavoursMoreIncomeAndLessSpendingAgainstTheBudgetsSize)
{
    struct Case {
        const char *name;
        AccountType type;
        qint64 budget;
        qint64 actual;
        qint64 variance;
        // Empty where the budget is zero, since there is nothing to divide by.
        std::optional<double> percent;
    };
    const std::vector<Case> cases = {
        {"income above budget", AccountType::income, 1000, 1200, 200, 20.0},
        {"expense above budget", AccountType::expense, 1000, 1200, -200, -20.0},
        {"income without a budget", AccountType::income, 0, 300, 300, std::nullopt},
        {"expense without a budget", AccountType::expense, 0, 300, -300, std::nullopt},
        {"a negative expense budget", AccountType::expense, -500, -400, -100, -20.0},
        {"equity follows the expense rule", AccountType::equity, 1000, 1200, -200, -20.0},
        {"assets follow the expense rule", AccountType::asset, 400, 100, 300, 75.0},
        {"liabilities follow the expense rule", AccountType::liability, 400, 500, -100, -25.0},
    };
    for (const Case &c : cases) {
        const BudgetVsActualRow row{.account = Account{.type = c.type}, .budget = c.budget, .actual = c.actual};
        EXPECT_EQ(row.variance(), c.variance) << c.name;
        // The doubles are compared for exact equality, so a new case needs a percentage that comes
        // out without a rounding remainder.
        EXPECT_EQ(row.variancePercent(), c.percent) << c.name;
    }
}

TEST_F(BudgetServiceTest, VersusActualSendsTheMonthRangeAndReadsRowsInOrder)
{
    // The fractions are there to show truncation: 99.7 becomes 99, and -0.5 becomes 0, where
    // rounding down would give -1.
    answer("budgets.versusActual",
           "[{\"account\":" + budgetAccountJson("income", "revenue") + R"(,"budget":99.7,"actual":120}, {"account":)" +
               budgetAccountJson("expense", "operatingExpense") + R"(,"budget":50,"actual":-0.5}])");

    // The same month at both ends asks for a single month, and both ends are still sent.
    const std::vector<BudgetVsActualRow> rows = waitForTask(books.budgets().versusActual("b1", 4, 4));

    EXPECT_EQ(sentBody("budgets.versusActual"), R"({"budgetId":"b1","fromMonth":4,"toMonth":4})");
    ASSERT_EQ(rows.size(), 2u);
    // Both accounts share the id "a1", so the type is what tells the rows apart and proves their
    // order.
    EXPECT_EQ(rows[0].account.type, AccountType::income);
    EXPECT_EQ(rows[0].budget, 99);
    EXPECT_EQ(rows[0].actual, 120);
    EXPECT_EQ(rows[1].account.type, AccountType::expense);
    EXPECT_EQ(rows[1].actual, 0);
}

TEST_F(BudgetServiceTest, AmountsKeepTheServersOrderAndTruncateEveryMonth)
{
    // The account ids are deliberately unsorted, and the rows hold three, zero and twelve months.
    // Short rows are neither padded nor refused here; the twelve-month rule applies when amounts
    // are set.
    answer("budgets.amounts", R"({"a9":[12.5,-3.9,0],"a1":[],"a5":[1,2,3,4,5,6,7,8,9,10,11,12]})");

    const BudgetAmounts amounts = waitForTask(books.budgets().amounts("b1"));

    EXPECT_EQ(sentBody("budgets.amounts"), R"({"budgetId":"b1"})");
    const BudgetAmounts expected = {{"a9", {12, -3, 0}}, {"a1", {}}, {"a5", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}};
    EXPECT_EQ(amounts, expected);
}

TEST_F(BudgetServiceTest, BudgetsAreListedCreatedRenamedFilledAndDeleted)
{
    // The fiscal year arrives as 2025.0 and must still be read as the whole number 2025.
    answer("budgets.list", R"([{"id":"b1","name":"Plan 2025","fiscalYear":2025.0,"notes":"From the board",)"
                           R"("createdAt":"2025-01-02T08:00:00Z"}])");
    answer("budgets.create", R"("b2")");
    answer("budgets.rename", "null");
    answer("budgets.delete", "null");
    answer("budgets.fillFromActuals", "null");
    BudgetService &budgets = books.budgets();

    const std::vector<Budget> listed = waitForTask(budgets.list());
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].fiscalYear, 2025);
    EXPECT_EQ(listed[0].notes, "From the board");
    EXPECT_EQ(waitForTask(budgets.create(" Plan 2026 ", 2026)), "b2");
    EXPECT_EQ(outcomeOf(budgets.rename("b2", "Plan 2026 v2")), "ok");
    EXPECT_EQ(outcomeOf(budgets.fillFromActuals("b2", 2025, 5)), "ok");
    EXPECT_EQ(outcomeOf(budgets.deleteBudget("b2")), "ok");

    EXPECT_EQ(sentBody("budgets.list"), "{}");
    // The spaces around the name are sent as typed, and notes that were not given go out as an
    // explicit null.
    EXPECT_EQ(sentBody("budgets.create"), R"({"name":" Plan 2026 ","fiscalYear":2026,"notes":null})");
    EXPECT_EQ(sentBody("budgets.rename"), R"({"id":"b2","name":"Plan 2026 v2"})");
    // The uplift passed as 5 goes out as 5.0 because it is a fractional number, unlike the fiscal
    // year beside it.
    EXPECT_EQ(sentBody("budgets.fillFromActuals"), R"({"budgetId":"b2","sourceFiscalYear":2025,"upliftPercent":5.0})");
    EXPECT_EQ(sentBody("budgets.delete"), R"({"id":"b2"})");
}

TEST_F(BudgetServiceTest, RepliesOfAnotherShapeFailTheirCall)
{
    struct Case {
        const char *name;
        const char *operation;
        QByteArray result;
        // Returns the outcome as text because the calls yield different types; running outcomeOf
        // inside the lambda lets one table hold them all.
        std::function<QString(Books &)> run;
    };
    const auto amounts = [](Books &b) { return outcomeOf(b.budgets().amounts("b1")); };
    const auto versus = [](Books &b) { return outcomeOf(b.budgets().versusActual("b1", 0, 11)); };
    // A well-formed account, so that in the rows using it the budget or the actual amount is the
    // only thing wrong.
    const QByteArray account = budgetAccountJson("income", "revenue");
    const std::vector<Case> cases = {
        {"a new id that is a number", "budgets.create", "5",
         [](Books &b) { return outcomeOf(b.budgets().create("B", 2025)); }},
        {"budgets that are a map", "budgets.list", "{}", [](Books &b) { return outcomeOf(b.budgets().list()); }},
        {"amounts that are a list", "budgets.amounts", "[[1]]", amounts},
        {"months that are a map", "budgets.amounts", R"({"a1":{"0":1}})", amounts},
        {"a month that is text", "budgets.amounts", R"({"a1":[1,"2"]})", amounts},
        {"a month that is null", "budgets.amounts", R"({"a1":[null]})", amounts},
        {"rows that are a map", "budgets.versusActual", "{}", versus},
        {"a row without its account", "budgets.versusActual", R"([{"budget":1,"actual":1}])", versus},
        {"an account that is text", "budgets.versusActual", R"([{"account":"a1","budget":1,"actual":1}])", versus},
        {"a budget that is text", "budgets.versusActual", "[{\"account\":" + account + R"(,"budget":"1","actual":1}])",
         versus},
        {"no actual amount", "budgets.versusActual", "[{\"account\":" + account + R"(,"budget":1}])", versus},
    };
    // Each reply is valid JSON, so what is refused is its shape. Falling back to a default, such
    // as 0 for a null month, would show up here as "ok".
    for (const Case &c : cases) {
        answer(c.operation, c.result);
        EXPECT_EQ(c.run(books), kUnreadable) << c.name;
    }
}

} // namespace
} // namespace oz::accounting::test
