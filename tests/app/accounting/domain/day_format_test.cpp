/*
 * Pins the three day formats, in the order values() lists them, with their names, texts, labels,
 * hints and written days. One table drives the first test, row by row against values(). The other
 * two cover names that match no format and zero padding.
 */
#include "accounting/src/domain/day_format.h"

#include "printers.h"

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

struct FormatCase {
    DayFormat format;
    const char *name;
    const char *text;
    const char *label;
    const char *hint;
    const char *written;
};

TEST(DayFormat, ListsEveryFormatWithItsTexts)
{
    const std::vector<FormatCase> rows{
        {DayFormat::dmy, "dmy", "DayFormat.dmy", "Day-Month-Year", "DD/MM/YYYY", "07/03/2025"},
        {DayFormat::mdy, "mdy", "DayFormat.mdy", "Month-Day-Year", "MM/DD/YYYY", "03/07/2025"},
        {DayFormat::iso, "iso", "DayFormat.iso", "ISO 8601", "YYYY-MM-DD", "2025-03-07"},
    };
    // Stops the test on a mismatch, since the loop reads values() by the index of rows.
    ASSERT_EQ(DayFormat::values().size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const FormatCase &row = rows[i];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(DayFormat::values()[i], row.format);
        EXPECT_EQ(row.format.name(), QString::fromLatin1(row.name));
        EXPECT_EQ(row.format.toString(), QString::fromLatin1(row.text));
        EXPECT_EQ(row.format.label(), QString::fromLatin1(row.label));
        EXPECT_EQ(row.format.hint(), QString::fromLatin1(row.hint));
        // Day 7 and month 3 differ and both need a leading zero, so a swapped order or lost
        // padding shows.
        EXPECT_EQ(row.format.format(QDate(2025, 3, 7)), QString::fromLatin1(row.written));
        EXPECT_EQ(DayFormat::byName(row.format.name()), row.format);
    }
}

TEST(DayFormat, UnknownNamesFallBackToDayFirst)
{
    // Lookup is by exact name(): capitals, a trailing space or the toString() text all give dmy.
    for (const QString &name : {QStringLiteral("MDY"), QStringLiteral("iso "), QStringLiteral(""), QString(),
                                QStringLiteral("DayFormat.mdy")})
        EXPECT_EQ(DayFormat::byName(name), DayFormat::dmy) << name.toStdString();
}

TEST(DayFormat, PadsYearMonthAndDay)
{
    EXPECT_EQ(DayFormat(DayFormat::dmy).format(QDate(987, 1, 2)), QStringLiteral("02/01/0987"));
    EXPECT_EQ(DayFormat(DayFormat::iso).format(QDate(2025, 12, 31)), QStringLiteral("2025-12-31"));
}

} // namespace
} // namespace oz::accounting
