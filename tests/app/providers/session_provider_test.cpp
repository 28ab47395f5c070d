/*
 * Checks the state behind a session: who is signed in, what a sign-out clears, and how a restart
 * replaces the provider container. The tests drive notifiers and then read back both the providers
 * and the process-wide state beneath them, CurrentUser and AppSession. Because that state outlives
 * a single test, the user slot is emptied around each one, and epochs are compared with a value
 * read beforehand rather than with a fixed number.
 */
#include "providers/session_provider.h"

#include "app.h"
#include "core/app_routes/session_scope.h"
#include "core/models/current_user.h"
#include "core/services/app_session.h"
#include "tests/app/core/testing/transport_fixture.h"
#include "tests/support/wait_for.h"

#include <toolkit/state/provider_container.h>

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace oz::test {
namespace {

User user(const char *name, const char *role = "admin")
{
    // The id is u1 whatever the name, so two users made here can differ in name alone.
    return User(std::nullopt, QStringLiteral("a@example.com"), QString::fromLatin1(name), QString::fromLatin1(role),
                QStringLiteral("u1"), QStringLiteral("o1"));
}

class SessionState : public testing::Test
{
protected:
    SessionState() { CurrentUser::clear(); }
    ~SessionState() override { CurrentUser::clear(); }
};

TEST_F(SessionState, TheUserProviderFollowsTheSignedInUserAndNamesItsTransitions)
{
    tk::ProviderContainer container;
    EXPECT_FALSE(container.read(currentUserProvider).user);
    QStringList seen;
    QObject view;
    // The listener turns each notification into a name, so the list shows both the order of the
    // transitions and that none is reported twice.
    container.ref().listen(currentUserProvider, &view, [&seen](const CurrentUserState &, const CurrentUserState &next) {
        seen.append(next.user ? next.user->name : QStringLiteral("nobody"));
    });

    CurrentUser::set(user("Ada")); // as the sign-in service does
    container.notifier(currentUserProvider).signedIn(user("Ada Lovelace")); // a saved profile: same id
    container.notifier(currentUserProvider).signedOut();

    EXPECT_EQ(seen, (QStringList{"Ada", "Ada Lovelace", "nobody"}));
    EXPECT_FALSE(CurrentUser::value()) << "the transitions write the one slot";
}

TEST_F(SessionState, TheSignOutTellsTheServerOnceForgetsTheSessionAndRestartsItOnTheSignInScreen)
{
    TransportFixture fixture;
    fixture.storeToken("tok-1");
    // Six preferences get the same value. The comparison below is with the whole store, so it
    // fails if one of the five session keys stays or if the theme goes with them.
    for (const char *key : {"uuid", "displayName", "email", "userRole", "organizationId", "ozmira.theme_mode"})
        fixture.host.preferences()[key] = "x";
    fixture.server.route("POST", "/logout", ScriptedReply::json(200, "{}"));
    CurrentUser::set(user("Ada"));
    const int epoch = AppSession::epoch();
    tk::ProviderContainer container;
    SignOutNotifier &session = container.notifier(signOutNotifierProvider);

    // The task is kept instead of awaited. A QCoro task runs at once up to its first suspension,
    // so signingOut can be read while the request is still out.
    QCoro::Task<> first = session.signOut();
    EXPECT_TRUE(container.read(signOutNotifierProvider).signingOut);
    waitForTask(session.signOut()); // a second button pressed meanwhile
    waitForTask(std::move(first));

    const auto logouts = std::ranges::count_if(fixture.server.requests(), [](const RecordedRequest &request) {
        return request.method == "POST" && request.path == "/logout";
    });
    EXPECT_EQ(logouts, 1);
    EXPECT_EQ(fixture.storedToken(), std::nullopt);
    EXPECT_EQ(fixture.host.preferences(), (tk::Json{{"ozmira.theme_mode", "x"}}));
    EXPECT_EQ(AppSession::epoch(), epoch + 1);
    EXPECT_EQ(AppSession::initialRoute(), "/login");
    EXPECT_FALSE(container.read(signOutNotifierProvider).signingOut);
    EXPECT_TRUE(oz::test::waitUntil([] { return !CurrentUser::value(); }, 2000)) << "the user goes after the restart's turns";
}

TEST_F(SessionState, ASignOutReplacesTheContainerAndWithItEveryHolder)
{
    TransportFixture fixture;
    // The page factory is process-wide. A bare widget for every route keeps real screens out of
    // this test, and the empty factory set at the end undoes it.
    App::setPageFactory([](tk::Ref, const QString &, const std::any &) { return new QWidget; });
    SessionScope scope([](tk::ProviderContainer &container) { return new App(container); });
    const int before = scope.epoch();
    EXPECT_EQ(scope.container().read(sessionEpochProvider), before);
    auto screen = std::make_unique<QObject>(); // a sign-in screen of the old session, listening
    scope.container().ref().listen(signInNotifierProvider, screen.get(), [](const SignInState &, const SignInState &) {});
    // The rejected address moves the old holder away from its default state. Without this, the
    // final comparison with SignInState{} would pass even if the old holder had survived.
    scope.container().notifier(signInNotifierProvider).submit({.email = QStringLiteral("not an address")});
    ASSERT_EQ(scope.container().read(signInNotifierProvider).phase, SignInPhase::failed);

    waitForTask(AppSession::restart());
    ASSERT_TRUE(oz::test::waitUntil([&] { return scope.epoch() == before + 1; }));

    EXPECT_EQ(scope.container().read(sessionEpochProvider), before + 1);
    EXPECT_EQ(scope.container().read(signInNotifierProvider), SignInState{}) << "a fresh holder, not a reset one";
    App::setPageFactory({});
}

} // namespace
} // namespace oz::test
