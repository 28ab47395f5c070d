#include "core/app_database/local_time_spans.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include <algorithm>
#include <random>
#include <vector>

namespace oz {
namespace local_time_spans_test {

// Test programs run in America/New_York: in 2023 clocks went from 02:00 EST to 03:00 EDT on
// 12 March at 07:00 UTC (02:00-03:00 local never happened) and from 02:00 EDT back to 01:00
// EST on 5 November at 06:00 UTC (01:00-02:00 local happened twice).
constexpr qint64 kSpringForward = 1'678'604'400;
constexpr qint64 kFallBack = 1'699'164'000;

// Everything a reader of the value can see, beside the instant.
void expectSameLocalTime(const QDateTime &made, qint64 seconds)
{
    const QDateTime expected = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toLocalTime();
    SCOPED_TRACE(expected.toString(Qt::ISODateWithMs).toStdString() + " at " + std::to_string(seconds));
    EXPECT_EQ(made, expected);
    EXPECT_EQ(made.timeSpec(), Qt::LocalTime);
    EXPECT_EQ(made.toSecsSinceEpoch(), seconds);
    EXPECT_EQ(made.date(), expected.date());
    EXPECT_EQ(made.time(), expected.time());
    EXPECT_EQ(made.offsetFromUtc(), expected.offsetFromUtc());
    EXPECT_EQ(made.isDaylightTime(), expected.isDaylightTime());
    EXPECT_EQ(made.toString(Qt::ISODate), expected.toString(Qt::ISODate));
    EXPECT_EQ(made.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss t")), expected.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss t")));
}

// Every moment from an hour before to an hour after a transition, a minute apart, and the
// seconds right at it.
std::vector<qint64> momentsAround(qint64 transition)
{
    std::vector<qint64> moments;
    for (qint64 at = transition - 3600; at <= transition + 3600; at += 60)
        moments.push_back(at);
    for (qint64 at = transition - 2; at <= transition + 2; ++at)
        moments.push_back(at);
    return moments;
}

TEST(LocalTimeSpans, TheTestZoneChangesClocks)
{
    ASSERT_TRUE(QDateTime::fromSecsSinceEpoch(kSpringForward, Qt::LocalTime).isDaylightTime());
    ASSERT_FALSE(QDateTime::fromSecsSinceEpoch(kSpringForward - 1, Qt::LocalTime).isDaylightTime());
    ASSERT_TRUE(QTimeZone::systemTimeZone().hasTransitions());
}

struct SpanCase {
    const char *name;
    qint64 transition;
};

class LocalTimeSpansAround : public testing::TestWithParam<SpanCase>
{
};

TEST_P(LocalTimeSpansAround, EqualsQtInEveryOrder)
{
    std::vector<qint64> moments = momentsAround(GetParam().transition);
    std::vector<std::vector<qint64>> orders{moments, moments, moments};
    std::sort(orders[0].begin(), orders[0].end());
    std::sort(orders[1].rbegin(), orders[1].rend());
    std::shuffle(orders[2].begin(), orders[2].end(), std::mt19937(23));
    for (const std::vector<qint64> &order : orders) {
        LocalTimeSpans spans;
        for (const qint64 seconds : order)
            expectSameLocalTime(spans.at(seconds), seconds);
    }
}

TEST_P(LocalTimeSpansAround, TheRepeatedHourKeepsBothOffsets)
{
    LocalTimeSpans spans;
    const qint64 at = GetParam().transition;
    const QDateTime before = spans.at(at - 1800);
    const QDateTime after = spans.at(at + 1800);
    EXPECT_NE(before.offsetFromUtc(), after.offsetFromUtc());
    EXPECT_EQ(after.toSecsSinceEpoch() - before.toSecsSinceEpoch(), 3600);
    // Spring: 01:30 EST and 03:30 EDT, the skipped hour between; autumn: 01:30 twice.
    EXPECT_EQ(before.time().minute(), 30);
    EXPECT_EQ(after.time().minute(), 30);
}

INSTANTIATE_TEST_SUITE_P(Transitions, LocalTimeSpansAround,
                         testing::Values(SpanCase{"SpringForward", kSpringForward}, SpanCase{"FallBack", kFallBack}),
                         [](const testing::TestParamInfo<SpanCase> &info) { return std::string(info.param.name); });

TEST(LocalTimeSpans, EqualsQtOverYearsAndAtTheEdges)
{
    LocalTimeSpans spans;
    std::vector<qint64> moments{0, -1, 1, -2'208'988'800 /* 1900 */, 4'102'444'800 /* 2100 */,
                                253'402'300'799 /* 9999-12-31 */, -62'135'596'800 /* year 1 */};
    std::mt19937_64 random(26);
    std::uniform_int_distribution<qint64> anyMoment(-1'000'000'000, 3'000'000'000);
    for (int i = 0; i < 3000; ++i)
        moments.push_back(anyMoment(random));
    for (const qint64 seconds : moments)
        expectSameLocalTime(spans.at(seconds), seconds);
}

} // namespace local_time_spans_test
} // namespace oz
