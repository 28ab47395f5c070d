/*
 * Checks that a sign-out replaces the whole session. AppSession::restart() raises the epoch, and
 * on a later turn of the event loop the scope builds a new container and root and disposes of the
 * old ones. A counting provider watches this from inside the container, and a page that signs out
 * from its own coroutine checks that it is not deleted too early. The current user stays readable
 * during the change and is cleared on a turn after it.
 */
#include "components/toast/toast_manager.h"
#include "core/app_routes/session_scope.h"

#include "app.h"
#include "components/toast/app_toast.h"
#include "core/app_routes/root_key_providers.h"
#include "core/models/current_user.h"
#include "core/services/app_session.h"
#include "core/services/print_ref_history.h"
#include "providers/client_companies_provider.h"
#include "tests/app/core/testing/transport_fixture.h"
#include "tests/support/wait_for.h"

#include <toolkit/state/provider.h>

#include <toolkit/async/launch.h>

#include <QCoreApplication>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// A provider standing for the session's state: counts how often one was built and disposed.
struct Lifecycle {
    int built = 0;
    int disposed = 0;
    // Gets one name per disposal, read inside the dispose callback, so it shows whether the user
    // was still set at that moment.
    QStringList userAtDisposal;
};
// Global because the provider's callbacks capture nothing; the test resets it before it builds a
// scope.
Lifecycle g_lifecycle;

const tk::Provider<int> sessionStateProvider{[](tk::Ref ref) {
    ++g_lifecycle.built;
    ref.onDispose([] {
        ++g_lifecycle.disposed;
        g_lifecycle.userAtDisposal.append(CurrentUser::value() ? CurrentUser::value()->name : QStringLiteral("none"));
    });
    // The value is the number of the build: 1 in the first scope, 2 after the first sign-out, 3
    // after the second.
    return g_lifecycle.built;
}};

QWidget *buildRoot(tk::ProviderContainer &container)
{
    auto *root = new App(container);
    // Reading the provider here builds it together with the root. The property lets the test see
    // which build this root was given.
    root->setProperty("state", container.read(sessionStateProvider));
    return root;
}

App *appOf(const SessionScope &scope)
{
    // Null when the root is not an App, so callers check the result before using it.
    return dynamic_cast<App *>(scope.root());
}

TEST(SessionScope, EverySignOutBuildsAFreshScopeAndDisposesTheOldOne)
{
    TransportFixture fixture;
    fixture.server.route("GET", QStringLiteral("/companies"),
                         ScriptedReply::json(200, R"([{"id":"c1","name":"Acme","description":"",)"
                                                  R"("createdAt":"2024-03-01T08:00:00.000Z"}])"));
    g_lifecycle = {};
    App::setPageFactory([](tk::Ref, const QString &, const std::any &) { return new QWidget; });
    SessionScope scope(buildRoot);
    // The epoch counts for the whole process and may have been raised before, so the checks below
    // are relative to this value.
    const int first = AppSession::epoch();
    EXPECT_EQ(scope.epoch(), first);
    EXPECT_EQ(g_lifecycle.built, 1);

    for (int signOut = 1; signOut <= 2; ++signOut) {
        SCOPED_TRACE(signOut);
        // Set again in each round, because the round before ended with the user cleared.
        CurrentUser::set(User(std::nullopt, "e@x", QStringLiteral("user%1").arg(signOut), "admin", QStringLiteral("u")));
        // Leaves data in both kinds of place a session uses: the history in its process-wide
        // instance and, below, the companies in the container. Both have to be empty after the
        // sign-out.
        waitForTask(RefHistoryStore::instance().recordRef(QStringLiteral("REF-1")));
        waitForTask(scope.container().notifier(clientCompaniesProvider).load());
        ASSERT_EQ(scope.container().read(clientCompaniesProvider).companies.size(), 1u);
        const QWidget *before = scope.root();
        // The keys are kept by value, so they can still be compared after the old container is
        // gone.
        const tk::NavigatorKey keyBefore = scope.container().read(navigatorKeyProvider);
        const ScaffoldMessengerKey messengerBefore = scope.container().read(rootScaffoldMessengerKeyProvider);

        waitForTask(AppSession::restart());
        QCoreApplication::processEvents(); // the turn on which the scope rebuilds

        EXPECT_EQ(AppSession::epoch(), first + signOut);
        EXPECT_EQ(scope.epoch(), first + signOut);
        EXPECT_EQ(AppSession::initialRoute(), "/login");
        EXPECT_NE(scope.root(), before);
        EXPECT_EQ(scope.root()->property("state").toInt(), signOut + 1) << "a fresh provider value";
        EXPECT_EQ(g_lifecycle.disposed, signOut) << "the old scope's provider is disposed";
        EXPECT_EQ(g_lifecycle.userAtDisposal.last(), QStringLiteral("user%1").arg(signOut))
            << "the user is still readable while the old session goes";
        EXPECT_TRUE(waitForTask(RefHistoryStore::instance().getSuggestions(QString())).isEmpty());
        EXPECT_TRUE(scope.container().read(clientCompaniesProvider).companies.empty());
        // The checks on both sides of the next turn fix the order: the new scope stands first,
        // then the user is cleared. Clearing earlier would take the user from the old session
        // while it is being disposed of.
        EXPECT_TRUE(CurrentUser::value());
        QCoreApplication::processEvents();
        EXPECT_FALSE(CurrentUser::value()) << "cleared after the frame";

        ASSERT_TRUE(appOf(scope));
        tk::Navigator &navigator = appOf(scope)->navigator();
        const tk::NavigatorKey keyAfter = scope.container().read(navigatorKeyProvider);
        const ScaffoldMessengerKey messengerAfter = scope.container().read(rootScaffoldMessengerKeyProvider);
        // Keys shared by both sessions could lead code of the new one to the navigator or
        // messenger of the old one.
        EXPECT_FALSE(keyAfter == keyBefore);
        EXPECT_FALSE(messengerAfter == messengerBefore);
        EXPECT_EQ(keyAfter.navigator(), &navigator) << "the new application binds the new key";
        EXPECT_EQ(appOf(scope)->messengerKey(), messengerAfter);
        EXPECT_EQ(navigator.routeNames(), QStringList{"/login"});

        AppToast::success(QStringLiteral("Signed out"));
        ASSERT_TRUE(ToastManager::instance().entry());
        EXPECT_TRUE(navigator.overlay()->contains(ToastManager::instance().entry()))
            << "a toast after the sign-out is drawn in the new navigator";
        // The toast manager is shared, so the next round must start without this toast.
        ToastManager::instance().dismiss();
    }
    App::setPageFactory({});
}

// A page of the session that signs out from its own coroutine and goes on using itself once the
// sign-out has returned, as a settings page or the top bar does.
struct SignOutTrace {
    bool restartReturned = false;
    bool aliveWhenItReturned = false;
};
// Kept outside the page, which can no longer be asked once its scope has deleted it.
SignOutTrace g_signOut;

class SignOutPage final : public QWidget
{
public:
    void signOut() { tk::launch(this, signOutAndCarryOn()); }

private:
    QCoro::Task<> signOutAndCarryOn()
    {
        // Lives in the coroutine's frame and turns null when the page is deleted, whereas this
        // would be left dangling.
        const QPointer<SignOutPage> self(this);
        co_await AppSession::restart();
        g_signOut.aliveWhenItReturned = !self.isNull();
        // Set after the other flag, because the test waits for this one and then reads both.
        g_signOut.restartReturned = true;
        if (self)
            setProperty("signedOut", true); // touches the page: freed memory, had it been deleted
    }
};

TEST(SessionScope, ASignOutStartedByAPageOfTheOldScopeTearsItDownOnlyAfterItReturned)
{
    TransportFixture fixture;
    g_signOut = {};
    App::setPageFactory([](tk::Ref, const QString &, const std::any &) -> QWidget * { return new SignOutPage; });
    SessionScope scope([](tk::ProviderContainer &container) { return new App(container); });
    // The navigator hands out a plain widget; the cast gives null if the start page is of another
    // type. The QPointer later shows when the page is deleted.
    QPointer<SignOutPage> page = dynamic_cast<SignOutPage *>(appOf(scope)->navigator().currentPage());
    ASSERT_TRUE(page);
    const int before = scope.epoch();

    page->signOut();

    ASSERT_TRUE(oz::test::waitUntil([] { return g_signOut.restartReturned; }));
    EXPECT_TRUE(g_signOut.aliveWhenItReturned) << "the page outlives the sign-out it started";
    // Epoch and page are awaited separately, since the scope changes over only after the coroutine
    // has returned. A teardown inside restart() would delete the page under its own running
    // method.
    EXPECT_TRUE(oz::test::waitUntil([&] { return scope.epoch() == before + 1; }));
    EXPECT_TRUE(oz::test::waitUntil([&] { return page.isNull(); })) << "and goes with its scope on a later turn";
    App::setPageFactory({});
}

} // namespace
} // namespace oz::test
