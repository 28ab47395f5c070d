/*
 * Pins down DateSpan as a value made of two calendar days: times of day drop out, each date is
 * read in its own time zone, and equality and both hashes follow the days alone. Most cases
 * compare against the shared kMarch, built from plain dates.
 */
#include "accounting/src/data/date_span.h"

#include "tests/app/accounting/domain/printers.h"

#include <QHash>
#include <QSet>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <unordered_set>

namespace oz::accounting {
namespace {

const DateSpan kMarch(QDate(2025, 3, 1), QDate(2025, 3, 31));

TEST(DateSpan, DropsTheTimeOfDay)
{
    const DateSpan span(QDateTime(QDate(2025, 3, 1), QTime(10, 30)), QDateTime(QDate(2025, 3, 31), QTime(18, 0)));
    EXPECT_EQ(span, kMarch);
    // The key is the date written as one number, year, month, day: 1 March 2025 gives 20250301.
    EXPECT_EQ(span.startKey(), 20250301);
    EXPECT_EQ(span.endKey(), 20250331);
}

TEST(DateSpan, ReadsUniversalTimesByTheirOwnDay)
{
    // 01:00 UTC on 1 March is still 28 February in New York; the span keeps 1 March.
    const DateSpan span(QDateTime(QDate(2025, 3, 1), QTime(1, 0), QTimeZone::utc()),
                        QDateTime(QDate(2025, 3, 31), QTime(23, 0), QTimeZone::utc()));
    EXPECT_EQ(span, kMarch);
}

TEST(DateSpan, EqualsOnlyWithBothEndsEqual)
{
    EXPECT_NE(kMarch, DateSpan(QDate(2025, 3, 1), QDate(2025, 3, 30)));
    EXPECT_NE(kMarch, DateSpan(QDate(2025, 3, 2), QDate(2025, 3, 31)));
    // The same two days swapped make a different span: the ends are not put in order.
    EXPECT_NE(kMarch, DateSpan(QDate(2025, 3, 31), QDate(2025, 3, 1)));
}

TEST(DateSpan, EqualSpansHashAlikeAndServeAsKeys)
{
    // Other times on the same days, so this has to equal kMarch and hash like it.
    const DateSpan same(QDateTime(QDate(2025, 3, 1), QTime(8, 0)), QDateTime(QDate(2025, 3, 31), QTime(9, 0)));
    EXPECT_EQ(qHash(kMarch), qHash(same));
    EXPECT_EQ(std::hash<DateSpan>{}(kMarch), std::hash<DateSpan>{}(same));

    QHash<DateSpan, int> byPeriod;
    byPeriod.insert(kMarch, 1);
    // Replaces the value stored under kMarch instead of adding a key, which leaves two keys and
    // the value 2.
    byPeriod.insert(same, 2);
    byPeriod.insert(DateSpan(QDate(2025, 4, 1), QDate(2025, 4, 30)), 3);
    EXPECT_EQ(byPeriod.size(), 2);
    EXPECT_EQ(byPeriod.value(kMarch), 2);

    // The first two are one element; the third ends a day earlier and counts separately.
    const std::unordered_set<DateSpan> spans{kMarch, same, DateSpan(QDate(2025, 3, 1), QDate(2025, 3, 30))};
    EXPECT_EQ(spans.size(), 2u);
}

} // namespace
} // namespace oz::accounting
