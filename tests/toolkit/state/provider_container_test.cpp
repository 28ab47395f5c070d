/*
 * Exercises the container that builds, caches, rebuilds and disposes provider values. Providers
 * are only recipes: values live in the container, and ref.watch records the dependencies that
 * decide what is rebuilt or torn down. The first tests follow a chain of logged providers, the
 * middle ones cover overrides, errors and lifetimes, and the last ones cover notifiers whose
 * states reach listeners bound to a QObject. Objects captured by the callbacks are declared before
 * the container, since its destruction can still run dispose callbacks and notifier destructors.
 */
#include "toolkit/state/notifier_provider.h"
#include "toolkit/state/provider.h"
#include "toolkit/state/state_notifier.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// Each test builds its providers against its own log, so that tests stay independent.
struct LoggedProviders {
    // The lambdas below capture this, so the object must not be copied or moved while they are in
    // use, and it must outlive the containers that build from it.
    Log log;
    int baseValue = 1;
    tk::Provider<int> base{[this](tk::Ref ref) {
                               log.push_back("build base");
                               ref.onDispose([this] { log.push_back("dispose base"); });
                               return baseValue;
                           },
                           {.name = "base"}};
    // Each build logs before it watches, so on a first read the dependent's line comes before that
    // of its dependency.
    tk::Provider<int> middle{[this](tk::Ref ref) {
                                 log.push_back("build middle");
                                 ref.onDispose([this] { log.push_back("dispose middle"); });
                                 return ref.watch(base) + 10;
                             },
                             {.name = "middle"}};
    tk::Provider<int> top{[this](tk::Ref ref) {
                              log.push_back("build top");
                              ref.onDispose([this] { log.push_back("dispose top"); });
                              // With base at 1, middle is 1 + 10 = 11 and top is 11 + 100 = 111.
                              return ref.watch(middle) + 100;
                          },
                          {.name = "top"}};
};

TEST(ProviderContainer, BuildsLazilyOnFirstReadAndOnlyOnce)
{
    LoggedProviders providers;
    tk::ProviderContainer container;
    EXPECT_TRUE(providers.log.empty());
    EXPECT_EQ(container.read(providers.top), 111);
    EXPECT_EQ(container.read(providers.top), 111);
    EXPECT_EQ(providers.log, (Log{"build top", "build middle", "build base"}));
}

TEST(ProviderContainer, DisposesDependentsBeforeTheirDependenciesOnce)
{
    LoggedProviders providers;
    {
        tk::ProviderContainer container;
        // Reading base first makes the builds start in the order base, top, middle. Disposal must
        // still take top before middle and middle before base.
        container.read(providers.base);
        container.read(providers.top);
        // Cleared while the container is alive, so the log then holds only what its destruction
        // adds.
        providers.log.clear();
    }
    EXPECT_EQ(providers.log, (Log{"dispose top", "dispose middle", "dispose base"}));
}

TEST(ProviderContainer, InvalidatedProviderRebuildsButAnEqualValueStopsThere)
{
    LoggedProviders providers;
    tk::ProviderContainer container;
    EXPECT_EQ(container.read(providers.top), 111);
    providers.log.clear();
    // base is built again but gives 1 as before, so middle and top keep their values and log
    // nothing.
    container.invalidate(providers.base);
    EXPECT_EQ(container.read(providers.top), 111);
    EXPECT_EQ(providers.log, (Log{"dispose base", "build base"}));
}

TEST(ProviderContainer, WatchingProvidersAreRebuiltInOrderWhenADependencyChanges)
{
    LoggedProviders providers;
    tk::ProviderContainer container;
    EXPECT_EQ(container.read(providers.top), 111);
    providers.log.clear();
    // The recipe reads this at build time, so the change has no effect until base is invalidated.
    // Then 2 + 10 + 100 gives 112, and each provider is disposed just before its own rebuild,
    // dependencies first.
    providers.baseValue = 2;
    container.invalidate(providers.base);
    EXPECT_EQ(container.read(providers.top), 112);
    EXPECT_EQ(providers.log, (Log{"dispose base", "build base", "dispose middle", "build middle", "dispose top", "build top"}));
}

TEST(ProviderContainer, OverrideReplacesTheValueInThatContainerOnly)
{
    LoggedProviders providers;
    // Here top is 5 + 10 + 100 = 115. The second container uses the same provider objects and
    // still gets 111, because an override is held by the container and not by the provider.
    tk::ProviderContainer overridden({providers.base.overrideWithValue(5)});
    tk::ProviderContainer plain;
    EXPECT_EQ(overridden.read(providers.top), 115);
    EXPECT_EQ(plain.read(providers.top), 111);
}

TEST(ProviderContainer, RequiredProviderWithoutOverrideFailsWithItsMessage)
{
    const auto session = tk::Provider<std::string>::required("AccountingModule provides the session", {.name = "session"});
    const tk::Provider<std::size_t> dependent{[&session](tk::Ref ref) { return ref.watch(session).size(); }};
    tk::ProviderContainer container;
    // The second attempt shows that a failed build leaves nothing behind that changes the outcome:
    // the same error with the same message comes again through the dependent.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        try {
            container.read(dependent);
            ADD_FAILURE() << "expected UnimplementedError";
        } catch (const tk::UnimplementedError &error) {
            EXPECT_STREQ(error.what(), "AccountingModule provides the session");
        }
    }
    // With a value supplied the dependent builds normally, and "s-1" has 3 characters.
    tk::ProviderContainer provided({session.overrideWithValue("s-1")});
    EXPECT_EQ(provided.read(dependent), 3u);
}

TEST(ProviderContainer, CircularDependencyFailsInsteadOfRecursing)
{
    struct Cycle {
        // Naming b before it is declared works because the lambda runs only on a read, when both
        // members exist. Reading a then watches b, which watches a while a is still being built.
        tk::Provider<int> a{[this](tk::Ref ref) { return ref.watch(b); }, {.name = "a"}};
        tk::Provider<int> b{[this](tk::Ref ref) { return ref.watch(a); }, {.name = "b"}};
    } cycle;
    tk::ProviderContainer container;
    EXPECT_THROW(container.read(cycle.a), tk::StateError);
}

TEST(ProviderContainer, RefOfADisposedBuildRefusesToWork)
{
    // Lives outside the container's scope so that the Ref can be tried after its build is gone.
    // Asking isAlive is then still allowed, while read throws.
    std::optional<tk::Ref> kept;
    const tk::Provider<int> keeper{[&kept](tk::Ref ref) {
        kept = ref;
        return 1;
    }};
    const tk::Provider<int> other{[](tk::Ref) { return 2; }};
    {
        tk::ProviderContainer container;
        container.read(keeper);
        EXPECT_TRUE(kept->isAlive());
        EXPECT_EQ(kept->read(other), 2);
    }
    EXPECT_FALSE(kept->isAlive());
    EXPECT_THROW(kept->read(other), tk::StateError);
}

TEST(ProviderContainer, AutoDisposeProviderGoesOnTheTurnAfterItsLastListener)
{
    int disposed = 0;
    const tk::Provider<int> temporary{[&disposed](tk::Ref ref) {
                                          ref.onDispose([&disposed] { ++disposed; });
                                          return 7;
                                      },
                                      {.name = "temporary", .autoDispose = true}};
    tk::ProviderContainer container;
    auto view = std::make_unique<QObject>();
    // The listener is tied to the view object, so destroying the view is what removes it.
    container.ref().watch(temporary, view.get(), [](int) {});
    // A turn of the event loop with a listener still attached must leave the provider in place.
    QCoreApplication::processEvents();
    EXPECT_TRUE(container.contains(temporary));
    view.reset();
    EXPECT_TRUE(container.contains(temporary)) << "disposal waits for the next event-loop turn";
    QCoreApplication::processEvents();
    EXPECT_FALSE(container.contains(temporary));
    EXPECT_EQ(disposed, 1);
}

struct TrackedCounterState {
    int count = 0;
    friend bool operator==(const TrackedCounterState &, const TrackedCounterState &) = default;
};

// Lets a test follow a notifier's lifetime: when given a vector, the destructor adds the value the
// notifier started with, which tells which instance was destroyed. The vector is not owned and
// must outlive the notifier.
class TrackedCounterNotifier final : public tk::StateNotifier<TrackedCounterState>
{
public:
    explicit TrackedCounterNotifier(int start, std::vector<int> *disposals = nullptr)
        : StateNotifier(TrackedCounterState{start}), m_start(start), m_disposals(disposals)
    {
    }
    ~TrackedCounterNotifier() override
    {
        if (m_disposals)
            m_disposals->push_back(m_start);
    }
    void set(int count) { setState({count}); }

private:
    int m_start;
    std::vector<int> *m_disposals;
};

TEST(NotifierProvider, PublishesOnlyChangedStatesToListeners)
{
    const tk::NotifierProvider<TrackedCounterNotifier> counter{[](tk::Ref) { return std::make_unique<TrackedCounterNotifier>(0); }};
    tk::ProviderContainer container;
    QObject view;
    std::vector<std::pair<int, int>> changes;
    container.ref().listen(counter, &view, [&changes](const TrackedCounterState &previous, const TrackedCounterState &next) {
        changes.emplace_back(previous.count, next.count);
    });
    auto &holder = container.notifier(counter);
    holder.set(1);
    // Equal to the current state, so listeners are not called; the list goes straight from 0 to 1
    // to 1 to 2.
    holder.set(1);
    holder.set(2);
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}}));
    EXPECT_EQ(container.read(counter).count, 2);
}

TEST(NotifierProvider, AListenerThatChangesTheStateKeepsTheValueItWasGivenAndLaterListenersSeeTheNewest)
{
    const tk::NotifierProvider<TrackedCounterNotifier> counter{[](tk::Ref) { return std::make_unique<TrackedCounterNotifier>(0); }};
    tk::ProviderContainer container;
    QObject view;
    auto &holder = container.notifier(counter);
    std::vector<int> givenAfterChanging;
    container.ref().listen(counter, &view, [&holder, &givenAfterChanging](const TrackedCounterState &, const TrackedCounterState &next) {
        // The nested change to 10 calls this listener again, and returning here ends the
        // recursion.
        if (next.count != 1)
            return;
        holder.set(10);
        // Recorded after the state has moved on to 10, to show that the reference passed in still
        // reads 1.
        givenAfterChanging.push_back(next.count);
    });
    std::vector<std::pair<int, int>> changes;
    container.ref().listen(counter, &view, [&changes](const TrackedCounterState &previous, const TrackedCounterState &next) {
        changes.emplace_back(previous.count, next.count);
    });
    holder.set(1);
    EXPECT_EQ(givenAfterChanging, (std::vector<int>{1}));
    // The nested round finishes first and gives this listener 1 to 10. The outer round then
    // resumes with its own previous value, 0, but with the newest state, 10, instead of the
    // outdated 1.
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{1, 10}, {0, 10}}));
    EXPECT_EQ(container.read(counter).count, 10);
}

TEST(NotifierProvider, AListenerFiredImmediatelyStartsWithTheValueNowThenFollowsEveryChangeInItsTurn)
{
    const tk::NotifierProvider<TrackedCounterNotifier> counter{[](tk::Ref) { return std::make_unique<TrackedCounterNotifier>(5); }};
    tk::ProviderContainer container;
    std::vector<std::pair<int, int>> changes;
    {
        QObject view;
        container.ref().listen(
            counter, &view,
            [&changes](const TrackedCounterState &previous, const TrackedCounterState &next) { changes.emplace_back(previous.count, next.count); },
            {.fireImmediately = true});
        // There is no earlier value on the immediate call, so 5 is passed as both previous and
        // next.
        EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{5, 5}})) << "built, and handed over at once";
        container.notifier(counter).set(6);
        container.notifier(counter).set(7);
        EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{5, 5}, {5, 6}, {6, 7}})) << "each change, none queued";
    }
    // The view is destroyed by now, so the holder takes the new state but the lambda is not
    // called.
    container.notifier(counter).set(8);
    EXPECT_EQ(changes.size(), 3u) << "the listener ended with its context";
}

TEST(NotifierProvider, HolderWatchingAnotherIsReplacedWhenItChanges)
{
    // Declared before the container because the last derived holder writes its start value here
    // when the container destroys it.
    std::vector<int> disposals;
    const tk::NotifierProvider<TrackedCounterNotifier> seed{[](tk::Ref) { return std::make_unique<TrackedCounterNotifier>(10); }};
    const tk::NotifierProvider<TrackedCounterNotifier> derived{[&seed, &disposals](tk::Ref ref) {
        return std::make_unique<TrackedCounterNotifier>(ref.watch(seed).count * 2, &disposals);
    }};
    tk::ProviderContainer container;
    EXPECT_EQ(container.read(derived).count, 20);
    // The change makes derived build a new holder from 11 * 2 = 22. The old one, started at 20, is
    // destroyed; the new one is still alive, so 20 is the only entry.
    container.notifier(seed).set(11);
    EXPECT_EQ(container.read(derived).count, 22);
    EXPECT_EQ(disposals, (std::vector<int>{20}));
}

TEST(NotifierProvider, ListenerOfADependentSeesTheRebuiltValueWithoutARead)
{
    const tk::NotifierProvider<TrackedCounterNotifier> seed{[](tk::Ref) { return std::make_unique<TrackedCounterNotifier>(1); }};
    const tk::Provider<int> doubled{[&seed](tk::Ref ref) { return ref.watch(seed).count * 2; }};
    tk::ProviderContainer container;
    QObject view;
    std::vector<int> seen;
    // Listening alone keeps doubled up to date, with no read in between: seed 2 gives 4 and seed 3
    // gives 6. The first value, 2, is not reported because fireImmediately is not set.
    container.ref().listen(doubled, &view, [&seen](int, int next) { seen.push_back(next); });
    container.notifier(seed).set(2);
    container.notifier(seed).set(3);
    EXPECT_EQ(seen, (std::vector<int>{4, 6}));
}

} // namespace
