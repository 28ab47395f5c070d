/*
 * Checks the waiting times between reconnect attempts: they double from an initial delay, are
 * spread by a random draw and stop at a maximum. The table injects a fixed draw to get exact
 * numbers, and the last test uses the built-in one and checks bounds.
 */
#include "toolkit/socketio/reconnect_backoff.h"

#include <gtest/gtest.h>

#include <vector>

namespace tk {
namespace {

using std::chrono::milliseconds;

struct BackoffCase {
    const char *name;
    double randomization;
    double random;
    std::vector<qint64> delays;
};

class ReconnectBackoffDelays : public testing::TestWithParam<BackoffCase> {};

// With spread 0.5 and draw 0.2, the first delay moves by 1000 * 0.5 * 0.2 = 100 down to 900. Draw
// 0.99 adds 495 to give 1495, and its third delay, 4000 + 1980, is capped at 5000.
TEST_P(ReconnectBackoffDelays, DoublesSpreadsAndCaps)
{
    const BackoffCase &row = GetParam();
    ReconnectBackoff backoff(milliseconds(1000), milliseconds(5000), row.randomization, [&] { return row.random; });
    std::vector<qint64> delays;
    for (std::size_t i = 0; i < row.delays.size(); ++i)
        delays.push_back(backoff.nextDelay().count());
    EXPECT_EQ(delays, row.delays);
    EXPECT_EQ(backoff.attempts(), int(row.delays.size()));
}

// A draw whose tenth is even shortens the delay, an odd one lengthens it.
INSTANTIATE_TEST_SUITE_P(
    ReconnectBackoff, ReconnectBackoffDelays,
    testing::Values(BackoffCase{"no_randomisation", 0.0, 0.99, {1000, 2000, 4000, 5000, 5000}},
                    BackoffCase{"even_draw_shortens", 0.5, 0.2, {900, 1800, 3600, 5000}},
                    BackoffCase{"odd_draw_lengthens", 0.5, 0.1, {1050, 2100, 4200, 5000}},
                    BackoffCase{"largest_spread_stays_under_cap", 0.5, 0.99, {1495, 2990, 5000}}),
    [](const auto &info) { return std::string(info.param.name); });

// Two delays are drawn first, so that without the reset the next one would be 400 and not 100.
TEST(ReconnectBackoff, ResetStartsAgainFromInitialDelay)
{
    ReconnectBackoff backoff(milliseconds(100), milliseconds(1000), 0.0);
    (void)backoff.nextDelay();
    (void)backoff.nextDelay();
    backoff.reset();
    EXPECT_EQ(backoff.attempts(), 0);
    EXPECT_EQ(backoff.nextDelay(), milliseconds(100));
}

// Unchecked doubling would overflow long before 2000 attempts, so the lower bound catches a
// negative delay and the upper one a missed cap.
TEST(ReconnectBackoff, ManyAttemptsStayAtMaximum)
{
    ReconnectBackoff backoff(milliseconds(1000), milliseconds(5000), 0.5);
    for (int i = 0; i < 2000; ++i) {
        const milliseconds delay = backoff.nextDelay();
        ASSERT_GE(delay.count(), 0);
        ASSERT_LE(delay, milliseconds(5000));
    }
}

} // namespace
} // namespace tk
