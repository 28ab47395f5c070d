#pragma once
// Budgets: income and spending planned by account and month for one financial year (month 0 is
// its first), and the comparison of the plan with what the books posted. The server keeps the
// amounts and computes the actual results; this side computes only the variance.
#include "accounting/src/data/schema/account.h"
#include "accounting/src/data/schema/budget.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace oz::accounting {

class BooksApi;

// Each budgeted account's amounts, one per month from month 0 on, in the server's order.
using BudgetAmounts = std::vector<std::pair<QString, std::vector<qint64>>>;

// One account's budget and actual result over the months asked for, both in the account's
// natural direction (income positive on an income account, spending on an expense account).
struct BudgetVsActualRow {
    Account account;
    qint64 budget = 0;
    qint64 actual = 0;

    // Throws DecodeError unless "account" is an account row and both amounts are numbers.
    [[nodiscard]] static BudgetVsActualRow fromJson(const tk::Json &json);

    // Positive is favourable: more income or less spending than planned.
    [[nodiscard]] qint64 variance() const;
    // The variance against the budget's size, in percent, unrounded; none for a budget of 0.
    [[nodiscard]] std::optional<double> variancePercent() const;

    friend bool operator==(const BudgetVsActualRow &, const BudgetVsActualRow &) = default;
};

class BudgetService final
{
public:
    static constexpr int kMonths = 12;

    explicit BudgetService(BooksApi &api) : m_api(api) {}

    [[nodiscard]] QCoro::Task<std::vector<Budget>> list() const;
    // The new budget's id.
    [[nodiscard]] QCoro::Task<QString> create(QString name, int fiscalYear) const;
    [[nodiscard]] QCoro::Task<> rename(QString id, QString name) const;
    [[nodiscard]] QCoro::Task<> deleteBudget(QString id) const;
    // Replaces the account's twelve amounts. Throws std::invalid_argument, sending nothing,
    // unless there are exactly twelve.
    [[nodiscard]] QCoro::Task<> setAmounts(QString budgetId, QString accountId, std::vector<qint64> months) const;
    // Replaces every amount with the actual results of `sourceFiscalYear` raised by the percentage.
    [[nodiscard]] QCoro::Task<> fillFromActuals(QString budgetId, int sourceFiscalYear, double upliftPercent) const;
    [[nodiscard]] QCoro::Task<BudgetAmounts> amounts(QString budgetId) const;
    // Months `fromMonth` to `toMonth` (0 to 11) of the budget's financial year, both included.
    [[nodiscard]] QCoro::Task<std::vector<BudgetVsActualRow>> versusActual(QString budgetId, int fromMonth,
                                                                           int toMonth) const;

private:
    BooksApi &m_api;
};

} // namespace oz::accounting
