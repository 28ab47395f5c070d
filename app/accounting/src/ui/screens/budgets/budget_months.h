#pragma once
// The months of a budget's financial year, numbered 0 to 11 from the books' start month, and
// the ranges of them that the comparison with actual results covers: their labels, the menu's
// choices, and the even spread of an annual amount. Pure rules.
#include "accounting/src/domain/money.h"
#include "accounting/src/intents/budget_intents.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace oz::accounting {

// The calendar month (1 to 12) of month `offset` of a financial year that starts in `startMonth`.
[[nodiscard]] int budgetCalendarMonth(int startMonth, int offset);
[[nodiscard]] QString budgetShortMonth(int startMonth, int offset);
[[nodiscard]] QString budgetLongMonth(int startMonth, int offset);

// Months `first` to `last` of the financial year, both included.
struct BudgetRange {
    int first = 0;
    int last = BudgetService::kMonths - 1;
    friend bool operator==(const BudgetRange &, const BudgetRange &) = default;
};

// "Full year", a single month's short name, or "Apr – Jun".
[[nodiscard]] QString budgetRangeLabel(const BudgetRange &range, int startMonth);

// The year so far: from the first month to today's, the first month alone before the year
// starts, the whole year after it ends.
[[nodiscard]] BudgetRange budgetYearToDate(int fiscalYear, int startMonth, QDate today);

struct BudgetRangeChoice {
    QString label;
    BudgetRange range;
};

// The range menu in order: "Full year", the four quarters, "Year to date", then every month.
[[nodiscard]] std::vector<BudgetRangeChoice> budgetRangeChoices(int fiscalYear, int startMonth, QDate today);

// `annual` over the twelve months, truncated toward zero, the remainder in the last month so
// that they add up to it.
[[nodiscard]] std::vector<qint64> budgetSpread(qint64 annual);

// "1 Apr 2025 – 31 Mar 2026": the days of the financial year that starts in `year`.
[[nodiscard]] QString budgetYearSpanLabel(int year, int startMonth);

} // namespace oz::accounting
