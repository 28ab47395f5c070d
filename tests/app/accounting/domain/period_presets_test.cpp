/*
 * Checks the ready-made periods offered for a given day and the month in which the financial year
 * starts. The first test fixes labels, order and spans of the full list. The later ones look up
 * single presets by label at the turns of the year, and the last goes the other way, from a span
 * back to its preset.
 */
#include "accounting/src/domain/period_presets.h"

#include <gtest/gtest.h>

#include <tuple>

namespace oz::accounting {
namespace {

// Finds a preset by its label. A missing one is recorded as a failure without stopping the test,
// and the span of null dates gives the caller something to compare.
DateSpan presetSpan(const std::vector<PeriodPreset> &presets, const QString &label)
{
    for (const PeriodPreset &preset : presets)
        if (preset.label == label)
            return preset.span;
    ADD_FAILURE() << "no preset " << label.toStdString();
    return DateSpan(QDate(), QDate());
}

TEST(PeriodPresets, MidJanuaryWithAnAprilYearGivesTheSevenPeriodsInMenuOrder)
{
    // January comes before April, so the financial year is the one begun in April 2024. Quarters
    // follow the calendar and ignore the start month. The 90 days include today: 14 in October,
    // 30, 31 and 15 make 90.
    const std::vector<PeriodPreset> presets = periodPresets(QDate(2025, 1, 15), 4);
    const std::vector<PeriodPreset> expected{
        {"This month", DateSpan(QDate(2025, 1, 1), QDate(2025, 1, 31))},
        {"Last month", DateSpan(QDate(2024, 12, 1), QDate(2024, 12, 31))},
        {"This quarter", DateSpan(QDate(2025, 1, 1), QDate(2025, 3, 31))},
        {"Last quarter", DateSpan(QDate(2024, 10, 1), QDate(2024, 12, 31))},
        {"This financial year", DateSpan(QDate(2024, 4, 1), QDate(2025, 3, 31))},
        {"Last financial year", DateSpan(QDate(2023, 4, 1), QDate(2024, 3, 31))},
        {"Last 90 days", DateSpan(QDate(2024, 10, 18), QDate(2025, 1, 15))},
    };
    EXPECT_EQ(presets, expected);
}

// The day before the start month still belongs to the old year. The end is the day before the next
// start, so a year from March ends on 29 February 2024 but on 28 February 2023.
TEST(PeriodPresets, TheFinancialYearTurnsOnTheFirstOfItsStartMonth)
{
    // today, start month, this financial year, last financial year
    const std::vector<std::tuple<QDate, int, DateSpan, DateSpan>> cases{
        {QDate(2025, 3, 31), 4, DateSpan(QDate(2024, 4, 1), QDate(2025, 3, 31)), DateSpan(QDate(2023, 4, 1), QDate(2024, 3, 31))},
        {QDate(2025, 4, 1), 4, DateSpan(QDate(2025, 4, 1), QDate(2026, 3, 31)), DateSpan(QDate(2024, 4, 1), QDate(2025, 3, 31))},
        {QDate(2025, 8, 9), 1, DateSpan(QDate(2025, 1, 1), QDate(2025, 12, 31)), DateSpan(QDate(2024, 1, 1), QDate(2024, 12, 31))},
        {QDate(2024, 2, 29), 3, DateSpan(QDate(2023, 3, 1), QDate(2024, 2, 29)), DateSpan(QDate(2022, 3, 1), QDate(2023, 2, 28))},
    };
    for (const auto &[today, start, thisYear, lastYear] : cases) {
        SCOPED_TRACE(today.toString(Qt::ISODate).toStdString());
        const std::vector<PeriodPreset> presets = periodPresets(today, start);
        EXPECT_EQ(presetSpan(presets, "This financial year"), thisYear);
        EXPECT_EQ(presetSpan(presets, "Last financial year"), lastYear);
    }
}

// Stepping back from month 1 has to change the year as well as the month, on the first day and the
// last alike.
TEST(PeriodPresets, AnyDayOfJanuaryLooksBackToDecemberAndTheLastQuarterOfTheYearBefore)
{
    for (const int day : {1, 31}) {
        const std::vector<PeriodPreset> presets = periodPresets(QDate(2026, 1, day), 1);
        EXPECT_EQ(presetSpan(presets, "Last month"), DateSpan(QDate(2025, 12, 1), QDate(2025, 12, 31)));
        EXPECT_EQ(presetSpan(presets, "Last quarter"), DateSpan(QDate(2025, 10, 1), QDate(2025, 12, 31)));
    }
}

// One day's difference at either end is enough for no match, so an edited span is not shown under
// a preset's label.
TEST(PeriodPresets, OnlyASpanWithTheSameStartAndEndMatchesAPreset)
{
    const std::vector<PeriodPreset> presets = periodPresets(QDate(2025, 1, 15), 1);
    EXPECT_EQ(presetMatching(presets, DateSpan(QDate(2025, 1, 1), QDate(2025, 3, 31)))->label, "This quarter");
    EXPECT_FALSE(presetMatching(presets, DateSpan(QDate(2025, 1, 1), QDate(2025, 3, 30))));
    EXPECT_FALSE(presetMatching(presets, DateSpan(QDate(2025, 1, 2), QDate(2025, 1, 31))));
}

} // namespace
} // namespace oz::accounting
