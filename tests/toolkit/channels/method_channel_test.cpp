/*
 * Checks that a call on a method channel ends in exactly one outcome: a value, an error, or "not
 * implemented" when nobody answers. Each test sets a handler on the fixture's channel, then calls
 * it through invoke(), which waits for the task, or failure(), which expects the call to throw. A
 * MethodResult can be copied and kept, so handlers here answer at once, later from a timer, twice
 * or not at all.
 */
#include "toolkit/channels/method_channel.h"

#include "tests/support/wait_for.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace tk {
namespace {

using oz::test::waitForTask;

// A channel of its own per test, cleared again at the end, so that no handler leaks into
// another test.
class MethodChannelTest : public testing::Test
{
protected:
    // Handlers go with the channel's name rather than this object, as
    // RemovedHandlerNoLongerAnswers shows, so destroying m_channel alone is not relied on. Many
    // handlers also capture a test's locals by reference, which are gone by now.
    ~MethodChannelTest() override { m_channel.setMethodCallHandler({}); }

    // Waits until the call is answered and passes on the exception it fails with, which failure()
    // depends on. Timers set by a handler fire during the wait.
    Json invoke(const QString &method, Json arguments = nullptr)
    {
        return waitForTask(m_channel.invokeMethod(method, std::move(arguments)));
    }

    // The exception the call fails with; the test fails if it succeeds.
    PlatformException failure(const QString &method)
    {
        try {
            invoke(method);
        } catch (const PlatformException &failure) {
            return failure;
        }
        // Reached only when invoke() returned. ADD_FAILURE marks the test as failed but does not
        // stop it, so an empty exception is still returned for the caller to read.
        ADD_FAILURE() << method.toStdString() << " succeeded";
        return PlatformException(QString(), QString());
    }

    MethodChannel m_channel{QStringLiteral("ozmira/test_channel")};
};

TEST_F(MethodChannelTest, SuccessCarriesTheValueAndTheCallCarriesItsArguments)
{
    std::optional<MethodCall> seen;
    m_channel.setMethodCallHandler([&](const MethodCall &call, MethodResult result) {
        seen = call;
        // Echoing the arguments inside an object tests both directions at once: {"n":1} goes out
        // and {"echo":{"n":1}} comes back.
        result.success({{"echo", call.arguments}});
    });
    EXPECT_EQ(invoke("ping", {{"n", 1}}), Json({{"echo", {{"n", 1}}}}));
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->method, "ping");
    EXPECT_EQ(seen->arguments, Json({{"n", 1}}));
}

TEST_F(MethodChannelTest, ErrorFailsWithCodeMessageAndDetails)
{
    m_channel.setMethodCallHandler([](const MethodCall &, MethodResult result) {
        result.error("denied", "Not allowed", {{"reason", "test"}});
    });
    const PlatformException thrown = failure("ping");
    EXPECT_EQ(thrown.code(), "denied");
    EXPECT_EQ(thrown.message(), "Not allowed");
    EXPECT_EQ(thrown.details(), Json({{"reason", "test"}}));
}

struct UnansweredCase {
    const char *name;
    MethodCallHandler handler; // empty: no handler on the channel
};

class MethodChannelUnanswered : public MethodChannelTest, public testing::WithParamInterface<UnansweredCase>
{};

// Every way a call can go unanswered fails with "not implemented", and promptly.
TEST_P(MethodChannelUnanswered, FailsAsNotImplementedWithoutHanging)
{
    // The empty handler of the first case leaves the channel as if none had been set.
    m_channel.setMethodCallHandler(GetParam().handler);
    const PlatformException thrown = failure("ping");
    EXPECT_EQ(thrown.code(), PlatformException::kNotImplemented);
    EXPECT_TRUE(thrown.message().contains("ozmira/test_channel")) << thrown.what();
}

INSTANTIATE_TEST_SUITE_P(
    MethodChannel, MethodChannelUnanswered,
    testing::Values(UnansweredCase{"no_handler", {}},
                    UnansweredCase{"method_not_implemented",
                                   [](const MethodCall &, MethodResult result) { result.notImplemented(); }},
                    UnansweredCase{"result_dropped_unanswered", [](const MethodCall &, MethodResult) {}},
                    UnansweredCase{"result_dropped_later",
                                   [](const MethodCall &, MethodResult result) {
                                       // The lambda's copy is the last one once the handler
                                       // returns. It goes away with the timer's function after 10
                                       // ms, and only then can the call fail.
                                       QTimer::singleShot(10, [result] { (void)result; });
                                   }}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(MethodChannelTest, AnswerGivenLaterOnTheEventLoopArrives)
{
    bool handlerReturned = false;
    m_channel.setMethodCallHandler([&](const MethodCall &, MethodResult result) {
        // The result is captured by value because the handler's parameter is gone when the timer
        // fires.
        QTimer::singleShot(20, [result] { result.success("late"); });
        handlerReturned = true;
    });
    EXPECT_EQ(invoke("ping"), "late");
    EXPECT_TRUE(handlerReturned);
}

struct SecondAnswerCase {
    const char *name;
    std::function<void(const MethodResult &)> secondAnswer;
};

class MethodChannelSecondAnswer : public MethodChannelTest, public testing::WithParamInterface<SecondAnswerCase>
{};

TEST_P(MethodChannelSecondAnswer, IsIgnored)
{
    // Holds a copy of the result beyond the call, so that the second answer can be given after
    // invoke() has returned.
    std::vector<MethodResult> kept;
    m_channel.setMethodCallHandler([&](const MethodCall &, MethodResult result) {
        result.success("first");
        kept.push_back(result);
    });
    EXPECT_EQ(invoke("ping"), "first");
    ASSERT_EQ(kept.size(), 1u);
    // The caller is gone by now: a late answer must neither reach it nor touch its frame.
    GetParam().secondAnswer(kept.front());
    // Letting go of the last copy is one more chance to report "not implemented" to a caller that
    // has finished. It must do nothing as well.
    kept.clear();
}

INSTANTIATE_TEST_SUITE_P(
    MethodChannel, MethodChannelSecondAnswer,
    testing::Values(SecondAnswerCase{"success", [](const MethodResult &result) { result.success("second"); }},
                    SecondAnswerCase{"error", [](const MethodResult &result) { result.error("late", "Too late"); }},
                    SecondAnswerCase{"not_implemented", [](const MethodResult &result) { result.notImplemented(); }}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(MethodChannelTest, SecondAnswerWhileTheCallerStillWaitsIsIgnored)
{
    m_channel.setMethodCallHandler([](const MethodCall &, MethodResult result) {
        // Both answers come in one callback, so the second arrives before the caller has resumed.
        // The call must still return "first" and not throw "late".
        QTimer::singleShot(10, [result] {
            result.success("first");
            result.error("late", "Too late");
        });
    });
    EXPECT_EQ(invoke("ping"), "first");
}

TEST_F(MethodChannelTest, RemovedHandlerNoLongerAnswers)
{
    m_channel.setMethodCallHandler([](const MethodCall &, MethodResult result) { result.success(1); });
    EXPECT_EQ(invoke("ping"), 1);
    // A second channel object with the same name removes the handler that m_channel set.
    MethodChannel(m_channel.name()).setMethodCallHandler({});
    EXPECT_EQ(failure("ping").code(), PlatformException::kNotImplemented);
}

// Reads, once the call is answered, whether the code that answered had already finished.
QCoro::Task<bool> answererFinishedFirst(MethodChannel channel, const bool *answererDone)
{
    // The flag is read through the pointer only after the call resumes, so it must outlive the
    // task. Reading it earlier would say nothing about the order.
    co_await channel.invokeMethod(QStringLiteral("ping"));
    co_return *answererDone;
}

TEST_F(MethodChannelTest, CallerResumesOnTheEventLoopNotInsideTheAnsweringCode)
{
    bool answererDone = false;
    m_channel.setMethodCallHandler([&](const MethodCall &, MethodResult result) {
        // If success() resumed the caller directly, the flag would still be false when the
        // coroutine reads it, because it is set one line later.
        QTimer::singleShot(10, [result, &answererDone] {
            result.success();
            answererDone = true;
        });
    });
    EXPECT_TRUE(waitForTask(answererFinishedFirst(m_channel, &answererDone)));
}

} // namespace
} // namespace tk
