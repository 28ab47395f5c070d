/*
 * Feeds handshake texts to heartbeatLimitOf and compares the time limit it derives. The limit is
 * the sum of ping interval and ping timeout, held to the largest int, and a handshake without two
 * usable numbers gives no limit at all.
 */
#include "toolkit/socketio/engine_io_socket.h"

#include <gtest/gtest.h>

#include <limits>

namespace tk {
namespace {

using std::chrono::milliseconds;

// A row without a limit stands for a handshake that must be rejected, which differs from one whose
// sum is merely held at the maximum.
struct HeartbeatCase {
    const char *name;
    QByteArray handshake;
    std::optional<milliseconds> limit;
};

class EngineIoHeartbeat : public testing::TestWithParam<HeartbeatCase> {};

TEST_P(EngineIoHeartbeat, SumsIntervalAndTimeoutWithinTheTimersRange)
{
    EXPECT_EQ(EngineIoSocket::heartbeatLimitOf(GetParam().handshake), GetParam().limit);
}

// 2147483647 milliseconds, the most that an int timer interval can hold.
constexpr milliseconds kLongest{std::numeric_limits<int>::max()};

// The usual row gives 25000 + 20000 = 45000. An interval of 2147483648 is one too many and is
// held. 4294967296 + 10 would shrink to 10 if cut to 32 bits, and the largest 64-bit values would
// wrap when added.
INSTANTIATE_TEST_SUITE_P(
    EngineIoSocket, EngineIoHeartbeat,
    testing::Values(
        HeartbeatCase{"usual", R"({"sid":"s","pingInterval":25000,"pingTimeout":20000})", milliseconds(45000)},
        HeartbeatCase{"issue_17_sum_2_pow_31_is_held", R"({"pingInterval":2147483648,"pingTimeout":0})", kLongest},
        HeartbeatCase{"issue_17_sum_2_pow_32_is_not_truncated", R"({"pingInterval":4294967296,"pingTimeout":10})", kLongest},
        HeartbeatCase{"issue_17_sum_overflows", R"({"pingInterval":18446744073709551615,"pingTimeout":18446744073709551615})",
                      kLongest},
        HeartbeatCase{"negative", R"({"pingInterval":-1,"pingTimeout":20000})", std::nullopt},
        HeartbeatCase{"real", R"({"pingInterval":25000.5,"pingTimeout":20000})", std::nullopt},
        HeartbeatCase{"missing_timeout", R"({"pingInterval":25000})", std::nullopt},
        HeartbeatCase{"not_an_object", R"([25000,20000])", std::nullopt},
        HeartbeatCase{"not_json", "pingInterval=25000", std::nullopt},
        HeartbeatCase{"nested_too_deep", QByteArray(600, '[') + QByteArray(600, ']'), std::nullopt}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace tk
