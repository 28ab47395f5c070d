/*
 * Converts between month offsets in a financial year and calendar months, and builds labels,
 * ranges and even spreads from them. Ranges hold offsets, so the start month matters just when a
 * label or a date is involved.
 */
#include "accounting/src/ui/screens/budgets/budget_months.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/domain/day_text.h"
#include "accounting/src/ui/kit/charts/chart_text.h"

#include <algorithm>

namespace oz::accounting {

int budgetCalendarMonth(int startMonth, int offset)
{
    // The month is made zero-based for the remainder and one-based again after it. With a start in
    // April (4), offset 9 gives (3 + 9) % 12 + 1 = 1, January.
    return (startMonth - 1 + offset) % 12 + 1;
}

QString budgetShortMonth(int startMonth, int offset)
{
    return charts::shortMonthName(budgetCalendarMonth(startMonth, offset));
}

QString budgetLongMonth(int startMonth, int offset)
{
    return charts::longMonthName(budgetCalendarMonth(startMonth, offset));
}

QString budgetRangeLabel(const BudgetRange &range, int startMonth)
{
    // Tested first, because the default range of 0 to 11 would otherwise read as a span from first
    // to last month.
    if (range == BudgetRange{})
        return QStringLiteral("Full year");
    if (range.first == range.last)
        return budgetShortMonth(startMonth, range.first);
    return budgetShortMonth(startMonth, range.first) + QStringLiteral(" – ") + budgetShortMonth(startMonth, range.last);
}

BudgetRange budgetYearToDate(int budgetYear, int startMonth, QDate today)
{
    // The parameter is called budgetYear here because one named fiscalYear would hide the function
    // called on this line.
    const QDate first = fiscalYear(budgetYear, startMonth).start();
    // Counts whole calendar months since the start. For a year from April 2025, a day in January
    // 2026 gives 12 + (1 - 4) = 9, so the range is 0 to 9. The clamp handles days outside the
    // year.
    const int months = (today.year() - first.year()) * 12 + (today.month() - first.month());
    return {.first = 0, .last = std::clamp(months, 0, BudgetService::kMonths - 1)};
}

std::vector<BudgetRangeChoice> budgetRangeChoices(int fiscalYear, int startMonth, QDate today)
{
    std::vector<BudgetRangeChoice> choices{{QStringLiteral("Full year"), BudgetRange{}}};
    // Quarters follow the financial year, not the calendar: quarter 2 is offsets 3 to 5, July to
    // September for a start in April.
    for (int quarter = 1; quarter <= 4; ++quarter)
        choices.push_back({QStringLiteral("Quarter ") + QString::number(quarter), {.first = 3 * (quarter - 1), .last = 3 * (quarter - 1) + 2}});
    choices.push_back({QStringLiteral("Year to date"), budgetYearToDate(fiscalYear, startMonth, today)});
    for (int offset = 0; offset < BudgetService::kMonths; ++offset)
        choices.push_back({budgetLongMonth(startMonth, offset), {.first = offset, .last = offset}});
    return choices;
}

std::vector<qint64> budgetSpread(qint64 annual)
{
    const qint64 month = annual / BudgetService::kMonths;
    std::vector<qint64> months(BudgetService::kMonths, month);
    // The last month takes what the division dropped: 1000 gives eleven months of 83 and a last
    // one of 87. A negative amount works alike, with -83 and -87.
    months.back() = annual - (BudgetService::kMonths - 1) * month;
    return months;
}

QString budgetYearSpanLabel(int year, int startMonth)
{
    const DateSpan span = fiscalYear(year, startMonth);
    return formatDay(span.start()) + QStringLiteral(" – ") + formatDay(span.end());
}

} // namespace oz::accounting
