#pragma once
// The keys of the accounting provider families that take more than one value. Equal keys
// share one provider, so each key compares and hashes all of its fields.
#include "accounting/src/data/date_span.h"

#include <QDate>
#include <QHashFunctions>
#include <QString>

#include <optional>

namespace oz::accounting {

// A budget over months `firstMonth` to `lastMonth` (0 to 11) of its financial year.
struct BudgetPeriodKey {
    QString budgetId;
    int firstMonth = 0;
    int lastMonth = 11;
    friend bool operator==(const BudgetPeriodKey &, const BudgetPeriodKey &) = default;
};
inline size_t qHash(const BudgetPeriodKey &key, size_t seed = 0) noexcept
{
    return qHashMulti(seed, key.budgetId, key.firstMonth, key.lastMonth);
}

struct AccountSpanKey {
    QString accountId;
    DateSpan span;
    friend bool operator==(const AccountSpanKey &, const AccountSpanKey &) = default;
};
inline size_t qHash(const AccountSpanKey &key, size_t seed = 0) noexcept
{
    return qHashMulti(seed, key.accountId, key.span);
}

struct ProfitAndLossKey {
    DateSpan span;
    bool compare = false;
    friend bool operator==(const ProfitAndLossKey &, const ProfitAndLossKey &) = default;
};
inline size_t qHash(const ProfitAndLossKey &key, size_t seed = 0) noexcept
{
    return qHashMulti(seed, key.span, key.compare);
}

struct AgedKey {
    bool receivables = true;
    QDate asOf;
    friend bool operator==(const AgedKey &, const AgedKey &) = default;
};
inline size_t qHash(const AgedKey &key, size_t seed = 0) noexcept
{
    return qHashMulti(seed, key.receivables, key.asOf);
}

// None: the current fiscal year.
struct MonthlyComparisonKey {
    std::optional<int> fiscalYear;
    bool projectsOnly = false;
    friend bool operator==(const MonthlyComparisonKey &, const MonthlyComparisonKey &) = default;
};
inline size_t qHash(const MonthlyComparisonKey &key, size_t seed = 0) noexcept
{
    return qHashMulti(seed, key.fiscalYear.value_or(-1), key.fiscalYear.has_value(), key.projectsOnly);
}

struct YearlyComparisonKey {
    bool projectsOnly = false;
    bool samePeriod = false;
    friend bool operator==(const YearlyComparisonKey &, const YearlyComparisonKey &) = default;
};
inline size_t qHash(const YearlyComparisonKey &key, size_t seed = 0) noexcept
{
    return qHashMulti(seed, key.projectsOnly, key.samePeriod);
}

// Day keys (20250307), so that equal periods share a provider whatever time of day made them.
struct DayKeyRange {
    int start = 0;
    int end = 0;
    friend bool operator==(const DayKeyRange &, const DayKeyRange &) = default;
    // From the start day to the end day.
    [[nodiscard]] DateSpan span() const;
};
inline size_t qHash(const DayKeyRange &key, size_t seed = 0) noexcept
{
    return qHashMulti(seed, key.start, key.end);
}

struct ExpensePerSalesKey {
    int start = 0;
    int end = 0;
    bool projectsOnly = false;
    friend bool operator==(const ExpensePerSalesKey &, const ExpensePerSalesKey &) = default;
};
inline size_t qHash(const ExpensePerSalesKey &key, size_t seed = 0) noexcept
{
    return qHashMulti(seed, key.start, key.end, key.projectsOnly);
}

} // namespace oz::accounting
