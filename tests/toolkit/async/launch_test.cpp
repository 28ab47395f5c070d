/*
 * Tests that a coroutine launched for an object is never resumed into once that object is gone,
 * and that failures of launched tasks reach a handler or are reported. A page waits through
 * tk::guarded on a future or a hand-opened gate, and the test destroys it at a chosen moment. What
 * happened is written to a Progress that belongs to the test and outlives the page. The last tests
 * cover the completer and the future that feed such waits.
 */
#include "toolkit/async/completer.h"
#include "toolkit/async/guarded.h"
#include "toolkit/async/launch.h"
#include "tests/support/wait_for.h"

#include <QCoro/QCoroTimer>
#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Counts how far a coroutine got, and whether its frame was unwound.
struct Progress {
    bool resumed = false;
    bool unwound = false;
    bool caughtAsStdException = false;
};

// Its destructor runs when the coroutine's frame is left or destroyed, so the flag is set after a
// normal end as well; only together with "resumed" does it tell an unwound frame from a finished
// one.
struct UnwindMarker {
    Progress *progress;
    ~UnwindMarker() { progress->unwound = true; }
};

// An await that its test resumes by hand, at once: a task that ends inside a call. The await
// itself may be copied on its way in, so it only points at the gate.
struct Gate {
    struct Wait {
        std::coroutine_handle<> *slot;

        bool await_ready() const noexcept { return false; }
        // The awaiting coroutine is stored in the gate rather than in this object, so a copied
        // await still leaves its handle where open() looks for it.
        void await_suspend(std::coroutine_handle<> handle) const { *slot = handle; }
        void await_resume() const noexcept {}
    };

    std::coroutine_handle<> waiter;

    [[nodiscard]] Wait wait() { return {&waiter}; }
    // Empties the slot before resuming, so the gate holds no stale handle once the coroutine runs
    // on. A coroutine must be waiting: an empty handle cannot be resumed.
    void open() { std::exchange(waiter, {}).resume(); }
};

class Page final : public QObject
{
public:
    explicit Page(Progress *progress) : m_progress(progress) {}

    QCoro::Task<> waitFor(tk::Future<int> answer)
    {
        // The marker copies the pointer to the progress, so its destructor need not read a member
        // of a page that may be gone by then.
        UnwindMarker marker{m_progress};
        try {
            // When the page has gone, control must not come back to the lines below, since they
            // use its members. The catch takes only std::exception, and the tests check that the
            // unwinding does not pass through it.
            const int value = co_await tk::guarded(this, std::move(answer));
            m_value = value;
        } catch (const std::exception &) {
            m_progress->caughtAsStdException = true;
        }
        m_progress->resumed = true;
    }

    // The same wait on a task that ends inside the call that opens `gate`.
    QCoro::Task<> waitForGate(Gate *gate)
    {
        UnwindMarker marker{m_progress};
        try {
            const int value = co_await tk::guarded(this, throughGate(gate));
            m_value = value;
        } catch (const std::exception &) {
            m_progress->caughtAsStdException = true;
        }
        m_progress->resumed = true;
    }

private:
    // Static, so that the frame of the inner task holds no pointer to the page and may run to its
    // end after the page is destroyed.
    static QCoro::Task<int> throughGate(Gate *gate)
    {
        co_await gate->wait();
        co_return 7;
    }

    Progress *m_progress;
    int m_value = 0;
};

TEST(Guarded, ObjectDestroyedMidAwaitIsNeverResumedIntoAndTheFrameUnwinds)
{
    Progress progress;
    tk::Completer<int> answer;
    auto page = std::make_unique<Page>(&progress);
    tk::launch(page.get(), page->waitFor(answer.future()));
    page.reset();
    // Turning the events here lets the notice of the page's end arrive before the answer does; the
    // next test leaves this step out to get the opposite order.
    QCoreApplication::processEvents();
    answer.complete(7);
    QCoreApplication::processEvents();
    EXPECT_FALSE(progress.resumed);
    EXPECT_FALSE(progress.caughtAsStdException);
    EXPECT_TRUE(progress.unwound);
}

TEST(Guarded, ObjectDestroyedInTheTurnItsTaskEndsIsNeverResumedInto)
{
    Progress progress;
    Gate gate;
    auto page = std::make_unique<Page>(&progress);
    tk::launch(page.get(), page->waitForGate(&gate));
    page.reset();
    // The task ends here, before the notice of the page's end has been delivered.
    gate.open();
    QCoreApplication::processEvents();
    EXPECT_FALSE(progress.resumed);
    EXPECT_FALSE(progress.caughtAsStdException);
    EXPECT_TRUE(progress.unwound);
}

TEST(Guarded, LiveObjectGetsTheValue)
{
    Progress progress;
    tk::Completer<int> answer;
    Page page(&progress);
    tk::launch(&page, page.waitFor(answer.future()));
    answer.complete(7);
    EXPECT_TRUE(oz::test::waitUntil([&progress] { return progress.resumed; }, 1000));
    EXPECT_TRUE(progress.unwound);
}

QCoro::Task<> failAfterATurn(QString message)
{
    // Even a sleep of zero goes through the event loop, so the exception comes after launch() has
    // returned. The message is taken by value because the frame outlives the caller's argument.
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    throw std::runtime_error(message.toStdString());
}

TEST(Launch, FailureReachesTheHandlerWhileTheContextLives)
{
    QObject view;
    QString seen;
    tk::launch(&view, failAfterATurn(QStringLiteral("save failed")),
               [&seen](std::exception_ptr error) { seen = tk::describeError(error); });
    EXPECT_TRUE(oz::test::waitUntil([&seen] { return !seen.isEmpty(); }, 1000));
    EXPECT_EQ(seen, QStringLiteral("save failed"));
}

TEST(Launch, FailureWithoutHandlerOrContextIsReported)
{
    std::vector<QString> reported;
    const auto previous = tk::setUnhandledErrorHandler([&reported](std::exception_ptr error, const QString &) {
        reported.push_back(tk::describeError(error));
    });
    QObject view;
    tk::launch(&view, failAfterATurn(QStringLiteral("no handler")));
    auto gone = std::make_unique<QObject>();
    bool handlerCalled = false;
    // This task does have a handler, but its context is destroyed before the failure comes, so the
    // failure must go to the program-wide report and the handler must stay uncalled.
    tk::launch(gone.get(), failAfterATurn(QStringLiteral("context gone")), [&handlerCalled](std::exception_ptr) { handlerCalled = true; });
    gone.reset();
    EXPECT_TRUE(oz::test::waitUntil([&reported] { return reported.size() == 2; }, 1000));
    // Put back before the expectations, as the installed handler refers to this test's vector.
    tk::setUnhandledErrorHandler(previous);
    EXPECT_EQ(reported, (std::vector<QString>{QStringLiteral("no handler"), QStringLiteral("context gone")}));
    EXPECT_FALSE(handlerCalled);
}

QCoro::Task<int> awaitTwice(tk::Future<int> future)
{
    const int first = co_await future;
    const int second = co_await future;
    co_return first + second;
}

TEST(Completer, FutureGivesItsValueToEveryAwait)
{
    tk::Completer<int> completer;
    completer.complete(21);
    // A second completion is ignored: both awaits give 21, and 21 + 21 makes the expected 42.
    completer.complete(99);
    EXPECT_EQ(oz::test::waitForTask(awaitTwice(completer.future())), 42);
}

TEST(Completer, DroppedCompleterBreaksItsPromise)
{
    std::optional<tk::Future<int>> future;
    {
        tk::Completer<int> completer;
        // The future outlives its completer, which goes at the end of this block without having
        // given a value; awaiting the future must then throw rather than wait for ever.
        future = completer.future();
    }
    EXPECT_THROW(oz::test::waitForTask(awaitTwice(*future)), tk::BrokenPromise);
}

} // namespace
