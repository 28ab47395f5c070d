/*
 * Checks the id generators, the seeded random source and the current time, all of which take their
 * input from the process's surroundings. A FakeClock or SeededRandom object on the stack replaces
 * the real source while it lives, so its scope decides what a call reads.
 */
#include "core/wire/uuid.h"

#include "core/wire/random_source.h"
#include "toolkit/async/fake_clock.h"

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>
#include <QtCore/QUuid>

namespace oz {
namespace {

TEST(Uuid, VersionAndVariantBitsAreSet)
{
    // The pattern fixes the variant digit to 8, 9, a or b but lets the version digit be any hex
    // digit; QUuid reads the version below.
    const QRegularExpression form("^[0-9a-f]{8}-[0-9a-f]{4}-([0-9a-f])[0-9a-f]{3}-([89ab])[0-9a-f]{3}-[0-9a-f]{12}$");
    struct Row {
        const char *name;
        QString (*make)();
        QUuid::Version version;
    };
    for (const Row &row : {Row{"v1", &Uuid::v1, QUuid::Time}, Row{"v4", &Uuid::v4, QUuid::Random}}) {
        SCOPED_TRACE(row.name);
        const QString text = row.make();
        EXPECT_TRUE(form.match(text).hasMatch()) << text.toStdString();
        EXPECT_EQ(QUuid(text).version(), row.version);
        EXPECT_EQ(QUuid(text).variant(), QUuid::DCE);
    }
}

TEST(Uuid, TimeBasedIdsCarryTheClockAndNeverRepeat)
{
    // Ahead of any real clock, since the generator never goes back in time within the process.
    const DateTime at = DateTime::utc({2040, 3, 5, 12});
    const tk::FakeClock clock(at.toQDateTime());
    const QString first = Uuid::v1();
    const QString second = Uuid::v1();
    EXPECT_NE(first, second);
    // 100 ns intervals since 1582-10-15: time_hi and time_mid lead the text after time_low.
    const quint64 ticks = quint64(at.microsecondsSinceEpoch()) * 10 + 0x01B21DD213814000ULL;
    // The 60-bit count makes 15 hex digits: 3 of time_hi, 4 of time_mid, 8 of time_low. Position
    // 14 of the text is the version digit, so time_hi starts at 15.
    const QString hex = QString::number(ticks, 16).rightJustified(15, QLatin1Char('0'));
    EXPECT_EQ(first.mid(15, 3), hex.left(3));
    EXPECT_EQ(first.mid(9, 4), hex.mid(3, 4));
    // The clock stands still between the two calls, so the second id moves on by one tick to stay
    // distinct.
    EXPECT_EQ(second.left(8).toULongLong(nullptr, 16), first.left(8).toULongLong(nullptr, 16) + 1);
}

TEST(Uuid, SeededRandomRepeatsRandomIds)
{
    QString first;
    {
        const SeededRandom random(7);
        first = Uuid::v4();
    }
    const SeededRandom random(7);
    EXPECT_EQ(Uuid::v4(), first);
}

TEST(RandomSource, BetweenStaysInsideBothBounds)
{
    const SeededRandom random(11);
    bool sawLow = false;
    bool sawHigh = false;
    // With seven possible values, 2000 draws reach both ends, and the fixed seed gives the same
    // draws on every run.
    for (int i = 0; i < 2000; ++i) {
        const qint64 draw = RandomSource::between(-3, 3);
        ASSERT_GE(draw, -3);
        ASSERT_LE(draw, 3);
        sawLow |= draw == -3;
        sawHigh |= draw == 3;
    }
    EXPECT_TRUE(sawLow && sawHigh);
}

TEST(DateTimeNow, ReadsTheToolkitClock)
{
    const DateTime start = DateTime::utc({2024, 3, 5, 12});
    {
        tk::FakeClock clock(start.toQDateTime());
        EXPECT_EQ(DateTime::nowUtc(), start);
        EXPECT_EQ(DateTime::now(), start.toLocal());
        clock.advance(std::chrono::seconds(20));
        EXPECT_EQ(DateTime::nowUtc() - start, std::chrono::seconds(20));
    }
    // The fake clock has gone with its block, so this reads the machine's own time.
    EXPECT_TRUE(DateTime::nowUtc().isAfter(DateTime::utc({2025, 1, 1})));
}

} // namespace
} // namespace oz
