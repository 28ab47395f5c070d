/*
 * Builds the standard spans from one reference day and finds which of them a given span equals. A
 * span includes both its end days, so a "last" period ends on the day before the current one
 * starts.
 */
#include "accounting/src/domain/period_presets.h"

#include "accounting/src/data/dates.h"

#include <algorithm>

namespace oz::accounting {

std::vector<PeriodPreset> periodPresets(QDate today, int fiscalYearStartMonth)
{
    const QDate month(today.year(), today.month(), 1);
    // Integer division drops to the quarter's first month: August gives (8 - 1) / 3 * 3 + 1 = 7,
    // so 1 July.
    const QDate quarter(today.year(), (today.month() - 1) / 3 * 3 + 1, 1);
    const DateSpan fiscal = fiscalYearOf(today, fiscalYearStartMonth);
    // The last financial year is the one holding the day before this one starts. Going back 89
    // days makes 90 with today.
    return {
        {QStringLiteral("This month"), DateSpan(month, endOfMonth(month))},
        {QStringLiteral("Last month"), DateSpan(addMonths(month, -1), month.addDays(-1))},
        {QStringLiteral("This quarter"), DateSpan(quarter, endOfMonth(addMonths(quarter, 2)))},
        {QStringLiteral("Last quarter"), DateSpan(addMonths(quarter, -3), quarter.addDays(-1))},
        {QStringLiteral("This financial year"), fiscal},
        {QStringLiteral("Last financial year"), fiscalYearOf(fiscal.start().addDays(-1), fiscalYearStartMonth)},
        {QStringLiteral("Last 90 days"), DateSpan(today.addDays(-89), today)},
    };
}

std::vector<PeriodPreset> periodPresets(int fiscalYearStartMonth)
{
    return periodPresets(today(), fiscalYearStartMonth);
}

std::optional<PeriodPreset> presetMatching(const std::vector<PeriodPreset> &presets, const DateSpan &span)
{
    // List order decides between equal spans: on 31 March of a common year "This quarter" and
    // "Last 90 days" both run from 1 January, and the quarter wins.
    const auto found = std::find_if(presets.begin(), presets.end(), [&span](const PeriodPreset &preset) { return preset.span == span; });
    if (found == presets.end())
        return std::nullopt;
    return *found;
}

} // namespace oz::accounting
