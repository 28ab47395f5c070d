/*
 * Tests how a guarded call treats the three ways its task can end: with an answer, with a failure,
 * or with its context gone. Small coroutines produce each ending, others await them through
 * tk::guardedCall and write down what the caller and the handler saw, and the tests compare that
 * record with the expected one. The loops run every ending through the same code, so a new ending
 * needs a new row in each table.
 */
#include "toolkit/async/guarded_call.h"

#include <QCoro/QCoroTask>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

namespace {

enum class CallEnding { completes, fails, contextGoes };

// The co_return makes this a coroutine, so the exceptions are not thrown at the call but kept in
// the task and thrown where it is awaited, which is inside the guarded call.
QCoro::Task<int> answeredCall(CallEnding ending)
{
    if (ending == CallEnding::fails)
        throw std::runtime_error("the server refused");
    if (ending == CallEnding::contextGoes)
        throw tk::ContextDestroyed{};
    co_return 7;
}

QCoro::Task<> voidCall(CallEnding ending)
{
    (void)co_await answeredCall(ending);
}

// What the caller saw: the answer, the failures its handler was given, and whether the call
// passed ContextDestroyed on.
struct GuardedCallSeen {
    // Set by the calls that have a result; "done" serves those without one. Each helper leaves the
    // other at its default, so a row names only the fields that should differ from an untouched
    // record.
    std::optional<int> value;
    bool done = false;
    std::vector<QString> failures;
    bool unwound = false;

    friend bool operator==(const GuardedCallSeen &, const GuardedCallSeen &) = default;
};

// The handler keeps the pointer, so the record must outlive the call; the helpers below hold it in
// the coroutine's own frame.
tk::ErrorHandler collectFailuresInto(GuardedCallSeen *seen)
{
    return [seen](std::exception_ptr error) { seen->failures.push_back(tk::describeError(error)); };
}

// Awaited inside a coroutine: QCoro::waitFor cannot carry tk::ContextDestroyed out.
QCoro::Task<GuardedCallSeen> seenWithResult(CallEnding ending)
{
    GuardedCallSeen seen;
    try {
        // The answer comes as an optional: 7 when the task completes, empty when its failure went
        // to the handler. A gone context gives neither, but leaves through the catch below.
        seen.value = co_await tk::guardedCall(answeredCall(ending), collectFailuresInto(&seen));
    } catch (const tk::ContextDestroyed &) {
        seen.unwound = true;
    }
    co_return seen;
}

QCoro::Task<GuardedCallSeen> seenWithoutResult(CallEnding ending)
{
    GuardedCallSeen seen;
    try {
        // A task without a value answers a bool instead: true when it completed, false when its
        // failure was handed on.
        seen.done = co_await tk::guardedCall(voidCall(ending), collectFailuresInto(&seen));
    } catch (const tk::ContextDestroyed &) {
        seen.unwound = true;
    }
    co_return seen;
}

struct GuardedCallCase {
    const char *name;
    CallEnding ending;
    GuardedCallSeen withResult;
    GuardedCallSeen withoutResult;
};

TEST(GuardedCall, AnswersTheResultHandsEveryFailureOnAndLetsAGoneContextUnwind)
{
    const std::vector<QString> refused{QStringLiteral("the server refused")};
    for (const GuardedCallCase &each : {
             GuardedCallCase{"completes", CallEnding::completes, {.value = 7}, {.done = true}},
             GuardedCallCase{"fails", CallEnding::fails, {.failures = refused}, {.failures = refused}},
             GuardedCallCase{"context_goes", CallEnding::contextGoes, {.unwound = true}, {.unwound = true}},
         }) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(QCoro::waitFor(seenWithResult(each.ending)), each.withResult);
        EXPECT_EQ(QCoro::waitFor(seenWithoutResult(each.ending)), each.withoutResult);
    }
}

// With AfterFailure::rethrow: what the handler saw, and what the caller caught after it.
QCoro::Task<GuardedCallSeen> seenRethrown(CallEnding ending, std::vector<QString> *order)
{
    GuardedCallSeen seen;
    const tk::ErrorHandler noted = [order](std::exception_ptr error) { order->push_back(QStringLiteral("noted: ") + tk::describeError(error)); };
    try {
        // The optional can be dereferenced unchecked because, with rethrow, a failure leaves the
        // co_await as an exception and no empty answer gets this far.
        seen.value = *co_await tk::guardedCall(answeredCall(ending), noted, tk::AfterFailure::rethrow);
    } catch (const tk::ContextDestroyed &) {
        seen.unwound = true;
    } catch (const std::exception &error) {
        order->push_back(QStringLiteral("caught: ") + QString::fromUtf8(error.what()));
    }
    co_return seen;
}

TEST(GuardedCall, RethrowingHandsTheFailureToTheHandlerFirstThenToTheCaller)
{
    struct Case {
        const char *name;
        CallEnding ending;
        GuardedCallSeen seen;
        std::vector<QString> order;
    };
    for (const Case &each : {
             // The handler and the catch write to one list, so the "fails" row proves their order
             // as well as their messages. A gone context must leave that list empty, as it counts
             // as no failure.
             Case{"completes", CallEnding::completes, {.value = 7}, {}},
             Case{"fails", CallEnding::fails, {}, {QStringLiteral("noted: the server refused"), QStringLiteral("caught: the server refused")}},
             Case{"context_goes", CallEnding::contextGoes, {.unwound = true}, {}},
         }) {
        SCOPED_TRACE(each.name);
        std::vector<QString> order;
        EXPECT_EQ(QCoro::waitFor(seenRethrown(each.ending, &order)), each.seen);
        EXPECT_EQ(order, each.order);
    }
}

TEST(GuardedCall, AFailureWithoutAHandlerIsReportedAsUnhandled)
{
    std::vector<QString> reported;
    const tk::UnhandledErrorHandler previous = tk::setUnhandledErrorHandler(
        [&reported](std::exception_ptr error, const QString &) { reported.push_back(tk::describeError(error)); });
    const bool done = QCoro::waitFor(tk::guardedCall(voidCall(CallEnding::fails), {}));
    // The handler is shared by the whole program and this one refers to a local vector, so the
    // previous one is put back before the test ends.
    tk::setUnhandledErrorHandler(previous);
    EXPECT_FALSE(done);
    EXPECT_EQ(reported, std::vector<QString>{QStringLiteral("the server refused")});
}

} // namespace
