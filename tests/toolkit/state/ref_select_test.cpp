/*
 * Checks how providers and views follow one counter, through a selected field or through its whole
 * state. Each test makes its own container, changes the counter through notifier(), then reads
 * again or runs the event loop. A view renders once at the call and later only from the event
 * loop, which is why the tests count renders before and after processEvents(). The last tests
 * cover what ends a watch: its view, its subscription or its container.
 */
#include "counter_notifier.h"

#include "toolkit/state/notifier_provider.h"
#include "toolkit/state/provider.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

using tk::test::CounterNotifier;
using tk::test::CounterState;

const tk::NotifierProvider<CounterNotifier> counterProvider{[](tk::Ref) { return std::make_unique<CounterNotifier>(); },
                                                           {.name = "counterProvider"}};

TEST(RefSelect, ProviderSelectingAFieldRebuildsOnlyWhenThatFieldChanges)
{
    int builds = 0;
    const tk::Provider<QString> shout{[&builds](tk::Ref ref) {
        // Counts the runs of the build function, so the test can tell a rebuild from a read that
        // reuses the value.
        ++builds;
        return ref.select(counterProvider, &CounterState::label).toUpper();
    }};
    tk::ProviderContainer container;
    EXPECT_EQ(container.read(shout), QString());
    auto &counter = container.notifier(counterProvider);
    counter.setCount(1);
    counter.setCount(2);
    EXPECT_EQ(container.read(shout), QString());
    counter.setLabel(QStringLiteral("ready"));
    EXPECT_EQ(container.read(shout), QStringLiteral("READY"));
    // One build for the first read and one for the new label; the two count changes left the
    // selected label equal and caused none.
    EXPECT_EQ(builds, 2);
}

TEST(RefSelect, ViewSelectingAFieldRendersOnlyWhenItChanges)
{
    tk::ProviderContainer container;
    QObject view;
    std::vector<int> rendered;
    // Integer division makes the selected value coarse: counts 3 and 7 both give 0, as the first
    // render did, and 12 gives 1.
    container.ref().select(counterProvider, [](const CounterState &state) { return state.count / 10; }, &view,
                           [&rendered](int tens) { rendered.push_back(tens); });
    auto &counter = container.notifier(counterProvider);
    for (int count : {3, 7, 12}) {
        counter.setCount(count);
        // Each count gets its own turn; without this the three changes could merge and 3 and 7
        // would never be compared on their own.
        QCoreApplication::processEvents();
    }
    counter.setLabel(QStringLiteral("other field"));
    QCoreApplication::processEvents();
    EXPECT_EQ(rendered, (std::vector<int>{0, 1}));
}

TEST(RefWatch, ViewRendersOnceNowAndOnceForManyChangesInOneTurn)
{
    tk::ProviderContainer container;
    QObject view;
    std::vector<int> rendered;
    // The returned subscription is dropped and the watch goes on, since its life is tied to the
    // view and not to the handle.
    container.ref().watch(counterProvider, &view, [&rendered](const CounterState &state) { rendered.push_back(state.count); });
    auto &counter = container.notifier(counterProvider);
    // All five changes fall into one turn, so the queued render sees 5 and the counts 1 to 4 never
    // appear.
    for (int count = 1; count <= 5; ++count)
        counter.setCount(count);
    EXPECT_EQ(rendered, (std::vector<int>{0})) << "re-renders wait for the event loop";
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(rendered, (std::vector<int>{0, 5}));
}

TEST(RefWatch, WatcherEndsWithItsView)
{
    tk::ProviderContainer container;
    auto view = std::make_unique<QObject>();
    int renders = 0;
    const tk::ProviderSubscription subscription =
        container.ref().watch(counterProvider, view.get(), [&renders](const CounterState &) { ++renders; });
    container.notifier(counterProvider).setCount(1);
    // A render is queued at this point. The subscription must turn inactive at once, without
    // waiting for the event loop.
    view.reset();
    EXPECT_FALSE(subscription.isActive());
    container.notifier(counterProvider).setCount(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(renders, 1) << "only the first render; the pending one died with the view";
}

TEST(RefWatch, ClosedSubscriptionStopsRendering)
{
    tk::ProviderContainer container;
    QObject view;
    int renders = 0;
    tk::ProviderSubscription subscription =
        container.ref().watch(counterProvider, &view, [&renders](const CounterState &) { ++renders; });
    subscription.close();
    container.notifier(counterProvider).setCount(1);
    QCoreApplication::processEvents();
    // The one render is the immediate one made by watch(), before the subscription was closed.
    EXPECT_EQ(renders, 1);
}

TEST(RefWatch, WatcherOutlivingItsContainerIsHarmless)
{
    QObject view;
    int renders = 0;
    {
        tk::ProviderContainer container;
        container.ref().watch(counterProvider, &view, [&renders](const CounterState &) { ++renders; });
        // Queues a render that is still pending when the container goes at the end of this block,
        // while the view lives on.
        container.notifier(counterProvider).setCount(1);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(renders, 1);
}

TEST(RefWatch, ViewRefCannotWatchWithoutAContext)
{
    tk::ProviderContainer container;
    // This ref belongs to no provider build and the call names no view, so there is nothing to
    // rebuild or render on a change.
    EXPECT_THROW(container.ref().watch(counterProvider), tk::StateError);
}

} // namespace
