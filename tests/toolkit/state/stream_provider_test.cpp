/*
 * Checks the loading, data and error states of AsyncValue and how StreamProvider turns stream
 * events into them. The provider tests feed a StreamController, run the event loop because streams
 * deliver their events queued, and then look at the container. The order matters: a provider must
 * be read or listened to before an event is added, as that is what subscribes it, and an event
 * without a listener is lost.
 */
#include "toolkit/async/stream_controller.h"
#include "toolkit/state/stream_provider.h"

#include <QCoreApplication>
#include <QStringList>

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using Value = tk::AsyncValue<int>;

QCoro::Task<> countCancel(int *cancels)
{
    // The coroutine starts running at the call, so the count has gone up before the caller
    // continues, with no event-loop turn needed.
    ++*cancels;
    co_return;
}

TEST(AsyncValue, ReloadingAndFailingShareTheDataAndEqualityComparesIt)
{
    const auto loaded = tk::AsyncValue<std::vector<int>>::data({1, 2, 3});
    const auto again = loaded.reloading();
    const auto failed = loaded.failed(std::make_exception_ptr(std::runtime_error("offline")));
    // value() gives a pointer, so this compares addresses: reloading() and failed() keep pointing
    // at the vector of the loaded value.
    EXPECT_EQ(again.value(), loaded.value()) << "the same data, not a copy";
    EXPECT_EQ(failed.value(), loaded.value());
    EXPECT_TRUE(again.isLoading());
    EXPECT_TRUE(failed.hasError());
    // These two vectors live at different addresses, so equality has to compare the contents and
    // not the pointers.
    EXPECT_EQ(loaded, tk::AsyncValue<std::vector<int>>::data({1, 2, 3})) << "equal data made apart";
    EXPECT_NE(loaded, tk::AsyncValue<std::vector<int>>::data({1, 2}));
    // The data is shared, but one value is loading and the other is not, so the state counts in
    // the comparison too.
    EXPECT_NE(loaded, again);
    EXPECT_EQ(tk::AsyncValue<std::vector<int>>::loading(), tk::AsyncValue<std::vector<int>>::loading());
    EXPECT_NE(tk::AsyncValue<std::vector<int>>::loading(), again) << "loading with data is not loading without";
}

TEST(StreamProvider, FollowsTheStreamAndKeepsTheLastDataOnError)
{
    tk::StreamController<int> source(tk::StreamKind::Broadcast);
    const tk::StreamProvider<int> latest{[&source](tk::Ref) { return source.stream(); }};
    tk::ProviderContainer container;
    // The first read builds the provider and subscribes it to source; the events below would
    // otherwise reach nobody.
    EXPECT_EQ(container.read(latest), Value::loading());
    source.add(1);
    source.add(2);
    QCoreApplication::processEvents();
    // Both events arrive in the order they were added, so the later one remains.
    EXPECT_EQ(container.read(latest), Value::data(2));
    source.addError(std::make_exception_ptr(std::runtime_error("socket closed")));
    QCoreApplication::processEvents();
    const Value &failed = container.read(latest);
    EXPECT_EQ(failed.errorMessage(), QStringLiteral("socket closed"));
    // An assertion that stops the test, because the next line dereferences the pointer.
    ASSERT_NE(failed.value(), nullptr);
    EXPECT_EQ(*failed.value(), 2);
}

TEST(StreamProvider, EachProviderHandsItsListenersOnlyItsOwnValues)
{
    tk::StreamController<int> counts(tk::StreamKind::Broadcast);
    tk::StreamController<QString> names(tk::StreamKind::Broadcast);
    const tk::StreamProvider<int> latestCount{[&counts](tk::Ref) { return counts.stream(); }};
    const tk::StreamProvider<QString> latestName{[&names](tk::Ref) { return names.stream(); }};
    tk::ProviderContainer container;
    QObject view;
    std::vector<int> seenCounts;
    QStringList seenNames;
    container.ref().listen(latestCount, &view, [&seenCounts](const Value &, const Value &next) {
        // A state without data, such as loading, has a null value and is left out of the record.
        if (next.value())
            seenCounts.push_back(*next.value());
    });
    container.ref().listen(latestName, &view, [&seenNames](const tk::AsyncValue<QString> &, const tk::AsyncValue<QString> &next) {
        if (next.value())
            seenNames.push_back(*next.value());
    });
    counts.add(1);
    names.add(QStringLiteral("Harbour Signs"));
    counts.add(2);
    QCoreApplication::processEvents();
    // Both counts are recorded although they came in one turn: listen() reports each change, where
    // a watching view would render only the last.
    EXPECT_EQ(seenCounts, (std::vector<int>{1, 2}));
    EXPECT_EQ(seenNames, QStringList{QStringLiteral("Harbour Signs")});
}

TEST(StreamProvider, ARebuildReloadsKeepingTheDataAndFollowsTheNewStreamOnly)
{
    tk::StreamController<int> first(tk::StreamKind::Broadcast);
    tk::StreamController<int> second(tk::StreamKind::Broadcast);
    int builds = 0;
    // The first build follows first and each later build follows second, so the test can see which
    // subscription is in force.
    const tk::StreamProvider<int> latest{[&](tk::Ref) { return ++builds == 1 ? first.stream() : second.stream(); }};
    tk::ProviderContainer container;
    container.read(latest);
    first.add(5);
    QCoreApplication::processEvents();
    container.invalidate(latest);
    // This read runs the second build. Its stream has sent nothing yet, so the value is loading
    // with the earlier 5 kept.
    EXPECT_EQ(container.read(latest), Value::data(5).reloading());
    // If the first subscription were still in place, the next read would show 6.
    first.add(6);
    QCoreApplication::processEvents();
    EXPECT_EQ(container.read(latest), Value::data(5).reloading()) << "the old build's stream is no longer followed";
    second.add(7);
    QCoreApplication::processEvents();
    EXPECT_EQ(container.read(latest), Value::data(7));
}

TEST(StreamProvider, DisposalCancelsTheSubscription)
{
    tk::StreamController<int> source(tk::StreamKind::SingleSubscription);
    int cancels = 0;
    source.setOnCancel([&cancels] { return countCancel(&cancels); });
    const tk::StreamProvider<int> latest{[&source](tk::Ref) { return source.stream(); }};
    {
        tk::ProviderContainer container;
        container.read(latest);
        EXPECT_TRUE(source.hasListener());
    }
    // No event-loop turn has run since the container went, so the cancellation happens within its
    // destruction.
    EXPECT_FALSE(source.hasListener());
    EXPECT_EQ(cancels, 1);
    // With no listener left the event is dropped, and nothing tries to reach the disposed
    // provider.
    source.add(3);
    QCoreApplication::processEvents();
}

} // namespace
