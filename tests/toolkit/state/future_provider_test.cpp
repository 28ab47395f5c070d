/*
 * Follows a FutureProvider through loading, data, reload and failure, using a coroutine that
 * answers after a short timer. Reading the provider starts the load; the answer arrives only when
 * the event loop runs, so the tests check the loading state first and then wait. A second test
 * lets the answer arrive after its container is gone.
 */
#include "toolkit/state/future_provider.h"
#include "toolkit/state/provider.h"
#include "tests/support/wait_for.h"

#include <QCoro/QCoroTimer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct Source {
    int next = 1;
    bool fail = false;
};

// The source is read after the wait, so it must outlive the coroutine, and a change made during
// the load still counts. The number goes up only on success: the first load gives 1, the second 2.
QCoro::Task<int> loadAfterAWhile(Source *source)
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(5);
    co_await timer;
    if (source->fail)
        throw std::runtime_error("server unreachable");
    co_return source->next++;
}

// Drives the event loop until the provider is no longer loading.
const tk::AsyncValue<int> &settled(tk::ProviderContainer &container, const tk::FutureProvider<int> &provider)
{
    // A timeout is recorded as a failure but does not stop the test, which goes on with the state
    // it finds.
    EXPECT_TRUE(oz::test::waitUntil([&] { return !container.read(provider).isLoading(); }, 2000));
    return container.read(provider);
}

TEST(FutureProvider, LoadsThenKeepsTheLastDataWhileReloadingAndAfterAFailure)
{
    Source source;
    const tk::FutureProvider<int> number{[&source](tk::Ref) { return loadAfterAWhile(&source); }};
    tk::ProviderContainer container;
    EXPECT_EQ(container.read(number), tk::AsyncValue<int>::loading());
    EXPECT_EQ(settled(container, number), tk::AsyncValue<int>::data(1));

    container.invalidate(number);
    // The new load has started, yet the value 1 stays available until 2 replaces it.
    EXPECT_EQ(container.read(number), tk::AsyncValue<int>::data(1).reloading());
    EXPECT_EQ(settled(container, number), tk::AsyncValue<int>::data(2));

    source.fail = true;
    const auto &failed = container.refresh(number);
    EXPECT_TRUE(failed.isLoading());
    const auto &after = settled(container, number);
    ASSERT_TRUE(after.hasError());
    EXPECT_EQ(after.errorMessage(), QStringLiteral("server unreachable"));
    // The error comes with the last good value, 2. The assertion stops the test before a null
    // pointer would be dereferenced below.
    ASSERT_NE(after.value(), nullptr);
    EXPECT_EQ(*after.value(), 2);
}

TEST(FutureProvider, AnswerOfADisposedContainerIsDropped)
{
    // Declared outside the inner scope because the load goes on after the container is destroyed
    // and still increments next.
    Source source;
    const tk::FutureProvider<int> number{[&source](tk::Ref) { return loadAfterAWhile(&source); }};
    {
        tk::ProviderContainer container;
        EXPECT_TRUE(container.read(number).isLoading());
    }
    EXPECT_TRUE(oz::test::waitUntil([&source] { return source.next == 2; }, 2000)) << "the load finished";
    EXPECT_TRUE(oz::test::runUntilIdle()) << "its answer, delivered late, touched nothing freed";
}

} // namespace
