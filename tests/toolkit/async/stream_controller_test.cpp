/*
 * Tests how a stream controller delivers values, errors and its end to listeners, for broadcast
 * and single-subscription streams. Adding an event only queues it, so the tests add first, then
 * turn the event loop, and compare a text log with the expected order. Others follow the listen
 * and cancel steps that a controller runs as listeners come and go, and what becomes of an error
 * nobody handles.
 */
#include "toolkit/async/stream_controller.h"
#include "tests/support/wait_for.h"

#include <QCoro/QCoroTimer>
#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// Records what one listener receives, as text.
tk::StreamSubscription record(const tk::Stream<int> &stream, QObject *context, Log &log, const std::string &who)
{
    // The callbacks hold the log by reference, so it must outlive the deliveries. Dropping the
    // returned subscription does not end the listening: several tests ignore it and still expect
    // events.
    return stream.listen(
        context, [&log, who](const int &event) { log.push_back(who + ":" + std::to_string(event)); },
        [&log, who](std::exception_ptr error) { log.push_back(who + ":error " + tk::describeError(error).toStdString()); },
        [&log, who] { log.push_back(who + ":done"); });
}

struct KindCase {
    const char *name;
    tk::StreamKind kind;
};

// GoogleTest finds this by argument lookup and prints a row by its name instead of as raw bytes.
void PrintTo(const KindCase &row, std::ostream *out)
{
    *out << row.name;
}

class StreamKinds : public testing::TestWithParam<KindCase> {};

TEST_P(StreamKinds, DeliversQueuedInOrderAndLosesWhatNobodyHeard)
{
    tk::StreamController<int> controller(GetParam().kind);
    // Added before anyone listens, so it is lost for both kinds of stream: the expected log starts
    // at 1.
    controller.add(0);
    QObject view;
    Log log;
    record(controller.stream(), &view, log, "a");
    controller.add(1);
    controller.addError(std::make_exception_ptr(std::runtime_error("lost link")));
    controller.add(2);
    EXPECT_TRUE(log.empty()) << "nothing is delivered inside add()";
    bool closed = false;
    controller.close();
    QCoreApplication::processEvents();
    // Closing again is allowed; by now the events have been turned and the end delivered, so the
    // future it returns is already done. Adding, on the other hand, must throw after a close.
    closed = controller.close().isDone();
    EXPECT_EQ(log, (Log{"a:1", "a:error lost link", "a:2", "a:done"}));
    EXPECT_TRUE(closed);
    EXPECT_THROW(controller.add(3), std::logic_error);
}

INSTANTIATE_TEST_SUITE_P(Stream, StreamKinds,
                         testing::Values(KindCase{"broadcast", tk::StreamKind::Broadcast},
                                         KindCase{"single_subscription", tk::StreamKind::SingleSubscription}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(StreamController, EventsGoToTheListenersPresentWhenTheyWereAdded)
{
    tk::StreamController<int> controller(tk::StreamKind::Broadcast);
    QObject view;
    Log log;
    tk::StreamSubscription first = record(controller.stream(), &view, log, "a");
    controller.add(1);
    // The second listener joins while 1 is still queued. Who receives an event is settled when it
    // is added, so "b" gets 2 but not 1.
    record(controller.stream(), &view, log, "b");
    controller.add(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(log, (Log{"a:1", "a:2", "b:2"}));
}

TEST(StreamController, CancelledOrDestroyedListenersReceiveNothingMore)
{
    tk::StreamController<int> controller(tk::StreamKind::Broadcast);
    auto doomed = std::make_unique<QObject>();
    QObject view;
    Log log;
    tk::StreamSubscription cancelled = record(controller.stream(), &view, log, "a");
    record(controller.stream(), doomed.get(), log, "b");
    record(controller.stream(), &view, log, "c");
    // This event is already queued for all three listeners when "a" cancels and the context of "b"
    // is destroyed. Neither may receive it any more, so leaving also drops deliveries that are
    // under way.
    controller.add(1);
    (void)cancelled.cancel();
    doomed.reset();
    controller.add(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(log, (Log{"c:1", "c:2"}));
}

TEST(StreamController, SingleSubscriptionRefusesASecondListener)
{
    tk::StreamController<int> controller(tk::StreamKind::SingleSubscription);
    QObject view;
    Log log;
    tk::StreamSubscription subscription = record(controller.stream(), &view, log, "a");
    (void)subscription.cancel();
    // The first listener has left, yet a second is still refused: such a stream takes one listener
    // in its whole life, not one at a time.
    EXPECT_THROW(record(controller.stream(), &view, log, "b"), std::logic_error);
}

QCoro::Task<> slowCancelStep(Log *log)
{
    log->push_back("cancel started");
    co_await QCoro::sleepFor(std::chrono::milliseconds(5));
    log->push_back("cancel finished");
}

QCoro::Task<> cancelAndNote(tk::StreamSubscription subscription, Log *log)
{
    // This await must last as long as the controller's own cancel step, so "cancel awaited" comes
    // after "cancel finished" although that step sleeps for 5 ms in between.
    co_await subscription.cancel();
    log->push_back("cancel awaited");
}

TEST(StreamController, CancelCompletesAfterTheControllersCancelStep)
{
    tk::StreamController<int> controller(tk::StreamKind::SingleSubscription);
    Log log;
    controller.setOnListen([&log] { log.push_back("listened"); });
    // The step returns a task, and the controller hands its end on to whoever awaits the cancel.
    // The log is passed as a pointer and belongs to the test, which waits for the whole chain
    // before it reads it.
    controller.setOnCancel([&log] { return slowCancelStep(&log); });
    QObject view;
    tk::StreamSubscription subscription = controller.stream().listen(&view, [](const int &) {});
    oz::test::waitForTask(cancelAndNote(subscription, &log));
    EXPECT_EQ(log, (Log{"listened", "cancel started", "cancel finished", "cancel awaited"}));
}

TEST(StreamController, BroadcastCancelStepRunsWhenTheLastListenerLeaves)
{
    tk::StreamController<int> controller(tk::StreamKind::Broadcast);
    int listens = 0;
    int cancels = 0;
    controller.setOnListen([&listens] { ++listens; });
    controller.setOnCancel([&cancels]() -> QCoro::Task<> {
        // Counted as soon as the step is called, not when its task ends, so the test can check the
        // number right after each cancel without turning the event loop.
        ++cancels;
        return QCoro::sleepFor(std::chrono::milliseconds(0));
    });
    QObject view;
    tk::StreamSubscription a = controller.stream().listen(&view, [](const int &) {});
    tk::StreamSubscription b = controller.stream().listen(&view, [](const int &) {});
    (void)a.cancel();
    EXPECT_EQ(cancels, 0);
    (void)b.cancel();
    // Two listeners came but the listen step ran once, for the first; likewise the cancel step
    // waits for the last one to leave.
    EXPECT_EQ(listens, 1);
    EXPECT_EQ(cancels, 1);
}

TEST(StreamController, ErrorWithoutAHandlerIsReportedNotLost)
{
    std::vector<QString> reported;
    const auto previous = tk::setUnhandledErrorHandler([&reported](std::exception_ptr error, const QString &) {
        reported.push_back(tk::describeError(error));
    });
    tk::StreamController<int> controller(tk::StreamKind::Broadcast);
    QObject view;
    // Listens with a callback for values only, which leaves the error below with nowhere to go but
    // the program-wide handler.
    controller.stream().listen(&view, [](const int &) {});
    controller.addError(std::make_exception_ptr(std::runtime_error("decode failed")));
    QCoreApplication::processEvents();
    // Restored once the error has been delivered, since the installed handler refers to this
    // test's vector.
    tk::setUnhandledErrorHandler(previous);
    EXPECT_EQ(reported, (std::vector<QString>{QStringLiteral("decode failed")}));
}

TEST(StreamController, ListenerAfterCloseGetsOnlyTheEnd)
{
    tk::StreamController<int> controller(tk::StreamKind::Broadcast);
    (void)controller.close();
    QObject view;
    Log log;
    // Listening to a closed stream is no error: the listener is told of the end, and that too
    // arrives through the event loop.
    record(controller.stream(), &view, log, "late");
    QCoreApplication::processEvents();
    EXPECT_EQ(log, (Log{"late:done"}));
}

} // namespace
