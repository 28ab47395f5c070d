#include "tests/app/accounting/providers/data_providers_fixture.h"
#include "tests/support/wait_for.h"

#include <toolkit/state/provider.h>

#include <QObject>
#include <QTest>

#include <memory>

namespace oz::accounting::test {
namespace {

// Dropped as soon as nobody watches it; by the time it is gone, a provider unwatched at the same
// moment that disposed itself would most likely be gone too.
const tk::Provider<int> unwatchedMarkerProvider{[](tk::Ref) { return 0; },
                                                {.name = "unwatchedMarkerProvider", .autoDispose = true}};

} // namespace

// Loads once with the expected body, reloads for each of its tables and not for any other, and
// after a failed reload keeps its value beside the server's message; once no screen watches it,
// it is dropped if it disposes itself and kept otherwise.
TEST_P(LiveLoadCheck, LoadsAndReloadsOnItsTablesAlone)
{
    const LiveLoadCase &c = GetParam();
    answer(c.operation, c.result);
    for (const auto &[operation, result] : c.alsoAnswered)
        answer(operation, result);
    auto screen = std::make_unique<QObject>();
    const WatchedProvider watched = c.watch(*this, screen.get());
    const std::function<SeenState()> &seen = watched.seen;
    ASSERT_TRUE(waitForSent(c.operation, 1));
    EXPECT_EQ(lastBody(c.operation), c.body);
    ASSERT_TRUE(oz::test::waitUntil([&] { return seen().hasValue || seen().hasError; }, 5000));
    ASSERT_TRUE(seen().hasValue) << seen().error.toStdString();

    int loads = 1;
    for (const QString &table : c.tables) {
        touch({table});
        ASSERT_TRUE(waitForSent(c.operation, ++loads)) << table.toStdString();
    }

    EXPECT_EQ(sentBetweenTouches(c.operation, c.tables, *c.tables.begin()), 0);
    ASSERT_TRUE(waitForSent(c.operation, ++loads));

    fail(c.operation);
    touch({*c.tables.begin()});
    ASSERT_TRUE(oz::test::waitUntil([&] { return seen().hasError; }, 5000));
    EXPECT_EQ(seen().error, "Books are busy.");
    EXPECT_TRUE(seen().hasValue);

    scope.ref().watch(unwatchedMarkerProvider, screen.get(), [](int) {});
    screen.reset();
    if (c.unwatched == Unwatched::dropped) {
        EXPECT_TRUE(oz::test::waitUntil([&] { return !watched.held(); }, 5000));
    } else {
        ASSERT_TRUE(oz::test::waitUntil([&] { return !scope.contains(unwatchedMarkerProvider); }, 5000));
        EXPECT_TRUE(watched.held());
    }
}

} // namespace oz::accounting::test
