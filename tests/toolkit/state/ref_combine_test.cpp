// Ref::combine: one render per event-loop turn with the values of several providers as they are
// at that time, ending with its view or its container, whichever goes first.
#include "counter_notifier.h"

#include "toolkit/state/notifier_provider.h"
#include "toolkit/state/provider.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using tk::test::CounterNotifier;
using tk::test::CounterState;

// The provider objects are shared by all tests here; the state lives in the fixture's container,
// so each test starts again from count 0.
const tk::NotifierProvider<CounterNotifier> firstCounter{[](tk::Ref) { return std::make_unique<CounterNotifier>(); },
                                                        {.name = "firstCounter"}};
// Starting at 100 keeps the two counts apart: values handed over in the wrong order would show as
// {100, 0}.
const tk::NotifierProvider<CounterNotifier> secondCounter{[](tk::Ref) { return std::make_unique<CounterNotifier>(100); },
                                                         {.name = "secondCounter"}};
// Derived from the first counter: read at render time, it is the value of that turn.
const tk::Provider<int> doubledFirst{[](tk::Ref ref) { return ref.watch(firstCounter).count * 2; }, {.name = "doubledFirst"}};

// The defaulted equality lets a test compare the whole list of renders, so their values, order and
// number are checked together.
struct Seen {
    int first;
    int second;
    friend bool operator==(const Seen &, const Seen &) = default;
};

class RefCombine : public testing::Test
{
protected:
    // The callback captures the fixture and appends to seen; view is the context whose destruction
    // ends the renders.
    void combineInto(QObject *view)
    {
        container->ref().combine(firstCounter, secondCounter, view, [this](const CounterState &first, const CounterState &second) {
            seen.push_back({first.count, second.count});
        });
    }

    static void nextTurns()
    {
        // The second pass gives work queued during the first a chance to run, so a surplus render
        // would be recorded before the checks.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // Held by pointer so that a test can destroy the container while its view still lives.
    std::unique_ptr<tk::ProviderContainer> container = std::make_unique<tk::ProviderContainer>();
    std::vector<Seen> seen;
};

TEST_F(RefCombine, RendersNowAndOnceATurnWhicheverProvidersChanged)
{
    QObject view;
    combineInto(&view);
    EXPECT_EQ(seen, (std::vector<Seen>{{0, 100}}));
    auto &first = container->notifier(firstCounter);
    auto &second = container->notifier(secondCounter);
    first.setCount(1);
    second.setCount(101);
    first.setCount(2);
    EXPECT_EQ(seen.size(), 1u) << "later renders wait for the event loop";
    nextTurns();
    EXPECT_EQ(seen, (std::vector<Seen>{{0, 100}, {2, 101}})) << "one render for three changes of two providers";
    second.setCount(102);
    nextTurns();
    // Combine follows the whole state, not the count alone, so a new label renders {2, 102} a
    // second time.
    first.setLabel(QStringLiteral("same count, new state"));
    nextTurns();
    EXPECT_EQ(seen, (std::vector<Seen>{{0, 100}, {2, 101}, {2, 102}, {2, 102}}));
}

TEST_F(RefCombine, EveryValueIsTheCurrentOneEvenWhenAnotherProviderChanged)
{
    QObject view;
    std::vector<std::pair<int, int>> rendered;
    container->ref().combine(doubledFirst, secondCounter, &view, [&rendered](int doubled, const CounterState &second) {
        rendered.emplace_back(doubled, second.count);
    });
    // This queues the render while doubledFirst is still 0. The first counter then goes to 4, and
    // the render reads 4 * 2 = 8; values captured when it was queued would give {0, 101}.
    container->notifier(secondCounter).setCount(101);
    container->notifier(firstCounter).setCount(4); // after the render was queued by the other provider
    nextTurns();
    EXPECT_EQ(rendered, (std::vector<std::pair<int, int>>{{0, 100}, {8, 101}}));
}

TEST_F(RefCombine, EndsWithItsViewEvenWithARenderQueued)
{
    auto view = std::make_unique<QObject>();
    combineInto(view.get());
    container->notifier(firstCounter).setCount(1);
    // The render for {1, 100} is still queued here and must not run once its view is gone.
    view.reset();
    nextTurns();
    container->notifier(secondCounter).setCount(101);
    nextTurns();
    EXPECT_EQ(seen, (std::vector<Seen>{{0, 100}}));
}

TEST_F(RefCombine, EndsWithItsContainerEvenWithARenderQueued)
{
    QObject view;
    combineInto(&view);
    container->notifier(secondCounter).setCount(101);
    // The view stays alive, so only the end of the container can stop the queued render.
    container.reset();
    nextTurns();
    EXPECT_EQ(seen, (std::vector<Seen>{{0, 100}})) << "the queued render meets no provider and does nothing";
}

TEST_F(RefCombine, KeepsItsProvidersAliveAndFollowsARebuild)
{
    QObject view;
    combineInto(&view);
    container->notifier(firstCounter).setCount(5);
    // The rebuild makes a new CounterNotifier, so the count of 5 is dropped and the state is back
    // at 0.
    container->invalidate(firstCounter);
    nextTurns();
    EXPECT_EQ(seen.back(), (Seen{0, 100})) << "a rebuilt holder starts again, and the render shows it";
}

} // namespace
