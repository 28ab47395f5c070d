/*
 * Runs the start-up screen against a scripted server and checks where it sends the user: home, the
 * organization choice, the sign-in screen or a dialog. Each test scripts its replies first and
 * then calls start, which pushes the first route with a token already stored. It then waits for
 * the navigator to reach the expected routes before it reads the page, the toast, the stored
 * values and the recorded requests. One test lets the retries of a check without answer run on a
 * fake clock instead of in real time.
 */
#include "screens/sign_in/flash_screen.h"

#include "components/entrance_effect.h"
#include "components/unsupported_platform/unsupported_platform_dialog.h"
#include "core/models/current_user.h"
#include "data/login_service.h"
#include "providers/client_companies_provider.h"
#include "tests/app/screens/testing/screen_flow_fixture.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>
#include <toolkit/navigation/modal_barrier.h>

#include <QElapsedTimer>

#include <QAbstractButton>
#include <QTest>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// Builds the user object of a session reply. Without an organization the key is left out
// altogether, not set to null. The role is pasted in as it stands, so it must not hold characters
// that JSON would need escaped.
QByteArray user(const char *role, bool inOrganization)
{
    return QByteArray(R"({"id":"u1","name":"Ada","role":")") + role + R"(","email":"ada@print.example",)" +
           (inOrganization ? R"("organization":{"id":"o1"},)" : "") + R"("createdAt":"2024-01-02T03:04:05.000Z"})";
}

// Wraps the user in a session reply. With offered set it adds an invitation to organization o9, an
// id different from the user's own o1, so the two cannot be mistaken for each other.
QByteArray session(const char *role, bool inOrganization, bool offered = false)
{
    const QByteArray offer = R"(,"autoInviteOrganization":{"id":"o9","name":"Signs Ltd","createdBy":{"id":"u7"},)"
                             R"("users":[],"projects":[],"createdAt":"2024-01-01T00:00:00.000Z",)"
                             R"("updatedAt":"2024-01-01T00:00:00.000Z","isDomainOwner":false})";
    return R"({"user":)" + user(role, inOrganization) + (offered ? offer : QByteArray()) + "}";
}

const QByteArray kCompanies =
    R"([{"id":"c1","name":"Acme","description":"","createdAt":"2024-03-01T08:00:00.000Z"}])";

class FlashScreenFlow : public testing::Test
{
protected:
    // Each test starts with a stored token and with answers for the companies and the logout. The
    // reply to the session check differs from test to test and is left to start().
    FlashScreenFlow()
    {
        fixture.transport.storeToken(QStringLiteral("tok"));
        fixture.transport.server.route("GET", "/companies", ScriptedReply::json(200, kCompanies));
        fixture.transport.server.route("POST", "/logout", ScriptedReply::json(200, "{}"));
    }

    // The ASSERT at the end needs a function that returns void. When it fails it leaves only this
    // function, and the calling test runs on.
    void start(ScriptedReply sessionReply, bool organizationStored)
    {
        fixture.transport.server.route("GET", "/users/me", std::move(sessionReply));
        if (organizationStored)
            fixture.transport.host.preferences()["organizationId"] = "o1";
        // Comes last, because the session reply and the stored organization have to be in place
        // when the screen looks for them.
        fixture.navigator->pushNamed(QStringLiteral("/"));
        ASSERT_TRUE(qobject_cast<FlashScreen *>(fixture.navigator->currentPage()));
    }

    // Counts requests by exact path, whatever their method, so "/users/me" does not take in
    // "/users/me/re-login".
    [[nodiscard]] int requestsTo(const QString &path) const
    {
        int count = 0;
        for (const RecordedRequest &request : fixture.transport.server.requests())
            count += request.path == path;
        return count;
    }

    ScreenFlowFixture fixture;
};

struct FlowCase {
    const char *name;
    QByteArray session;
    int sessionStatus;
    bool organizationStored;
    std::optional<ScriptedReply> relogin; // nothing: re-login must not be asked
    const char *title; // of the placeholder on top, or the object name of a built screen; nothing for the sign-in screen
    const char *route;
    const char *toast;
};

// GoogleTest finds this function by argument-dependent lookup and prints the row's name in
// messages, where it would otherwise dump the bytes of the struct.
void PrintTo(const FlowCase &row, std::ostream *out)
{
    *out << row.name;
}

class FlashScreenDestination : public FlashScreenFlow, public testing::WithParamInterface<FlowCase> {};

TEST_P(FlashScreenDestination, SendsTheUserOnAfterTheSessionCheck)
{
    const FlowCase &row = GetParam();
    // Routed only for rows that expect a re-login; the request count below checks that the other
    // rows never asked for one.
    if (row.relogin)
        fixture.transport.server.route("POST", "/users/me/re-login", *row.relogin);
    start(ScriptedReply::json(row.sessionStatus, row.session), row.organizationStored);

    ASSERT_TRUE(fixture.waitForRoutes({QString::fromLatin1(row.route)})) << fixture.navigator->routeNames().join(' ').toStdString();
    const QString placeholder = fixture.placeholderTitle();
    // A placeholder is known by its title and a built screen by its object name. The page has to
    // be checked besides the route: a refused token ends on "/home" too, but with the sign-in
    // screen on it.
    EXPECT_EQ(placeholder.isEmpty() ? fixture.navigator->currentPage()->objectName() : placeholder,
              row.title ? row.title : "loginScreen");
    EXPECT_EQ(fixture.toast(), row.toast);
    // Qt sends a request once more after a dropped connection, so a dropped re-login shows twice.
    EXPECT_EQ(requestsTo("/users/me/re-login") > 0, row.relogin.has_value());
    EXPECT_EQ(fixture.container.read(clientCompaniesProvider).companies.size(), 1u) << "the client companies are loaded whatever the check said";
}

// The role counts as it is written: "Design" goes home here, while "design" brings up the dialog
// in the designer's test below. A 401 leads to the sign-in screen without a toast, but a 200 whose
// body is no usable session leads to "/login" with one. Those bodies fail in different ways: HTML
// is not JSON, "[]" is not an object, one object lacks the user, 1e400 is beyond the range of a
// double, and the last one nests 600 arrays.
INSTANTIATE_TEST_SUITE_P(
    Splash, FlashScreenDestination,
    testing::Values(
        FlowCase{"admin_with_stored_organization_goes_home", session("admin", true), 200, true, std::nullopt,
                 "adminDesktopShell", "/home", ""},
        FlowCase{"capitalised_design_goes_home", session("Design", true), 200, true, std::nullopt,
                 "adminDesktopShell", "/home", ""},
        FlowCase{"stored_organization_missing_relogs_in_and_goes_home", session("production", true), 200, false,
                 ScriptedReply::json(200, R"({"token":"fresh"})"), "desktopMaterialListScreen", "/home", ""},
        FlowCase{"no_organization_opens_the_choice", session("member", false, true), 200, false,
                 ScriptedReply::json(200, R"({"token":"fresh"})"), "createJoinOrganizationScreen",
                 "/create-join-organization", ""},
        FlowCase{"rejected_token_signs_in_again", "{}", 401, false, std::nullopt, nullptr, "/home", ""},
        FlowCase{"relogin_without_answer_signs_in_with_an_error", session("member", false), 200, false,
                 ScriptedReply::dropped(), nullptr, "/login", LoginService::kServerUnreachable},
        FlowCase{"issue_17_captive_portal_page_signs_in_with_an_error", "<html><body>Wi-Fi sign-in</body></html>", 200,
                 true, std::nullopt, nullptr, "/login", LoginService::kUnreadableSession},
        FlowCase{"issue_17_empty_list_signs_in_with_an_error", "[]", 200, true, std::nullopt, nullptr, "/login",
                 LoginService::kUnreadableSession},
        FlowCase{"issue_17_reply_without_user_signs_in_with_an_error", R"({"token":"t"})", 200, true, std::nullopt,
                 nullptr, "/login", LoginService::kUnreadableSession},
        FlowCase{"issue_17_number_out_of_range_signs_in_with_an_error", "1e400", 200, true, std::nullopt, nullptr,
                 "/login", LoginService::kUnreadableSession},
        FlowCase{"issue_17_nested_too_deep_signs_in_with_an_error", QByteArray(600, '[') + QByteArray(600, ']'), 200,
                 true, std::nullopt, nullptr, "/login", LoginService::kUnreadableSession}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(FlashScreenFlow, ARelogInStoresTheOrganization)
{
    fixture.transport.server.route("POST", "/users/me/re-login", ScriptedReply::json(200, R"({"token":"fresh"})"));
    start(ScriptedReply::json(200, session("admin", true)), false);
    ASSERT_TRUE(fixture.waitForRoutes({QStringLiteral("/home")}));
    // No organization was stored at the start, so this value was written during the run. It is the
    // id in the session reply.
    EXPECT_EQ(fixture.transport.host.preferences()["organizationId"], "o1");
    // The token from the re-login has replaced the "tok" that the fixture stored.
    EXPECT_EQ(fixture.transport.storedToken(), QStringLiteral("fresh"));
}

// The clock is made before the screens and toasts whose timers run on it, and goes after them.
struct OnFakeClock {
    tk::FakeClock clock{QDateTime(QDate(2026, 12, 15), QTime(9, 0))};
};

// Bases are built in the order listed and destroyed in reverse, so OnFakeClock has to stay first.
// As a member of this class the clock would be built after the whole fixture.
class FlashScreenFlowOnFakeClock : public OnFakeClock, public FlashScreenFlow {};

TEST_F(FlashScreenFlowOnFakeClock, ASessionCheckWithoutAnswerSignsInWithAnErrorNotTheOrganizationChoice)
{
    using namespace std::chrono_literals;
    start(ScriptedReply::dropped(), false);
    // The check's attempts and pauses, about 156 s of them, pass on the fake clock: a second after
    // each round trip to the server, so that every attempt is answered well within its limit.
    QElapsedTimer real;
    real.start();
    // Ends as soon as the sign-in route is reached. The limit of 20 s in real time turns a flow
    // that never gets there into a failure and not an endless loop. At one fake second per pass,
    // 156 s take about 156 passes.
    while (fixture.navigator->routeNames() != QStringList{"/login"} && real.elapsed() < 20000) {
        ASSERT_TRUE(fixture.transport.roundTrip());
        clock.advance(1s);
    }
    EXPECT_EQ(fixture.navigator->routeNames(), QStringList{"/login"});
    EXPECT_EQ(fixture.toast(), LoginService::kServerUnreachable);
    // Only a lower bound, since Qt may send a dropped request a second time by itself and so raise
    // the count.
    EXPECT_GE(requestsTo("/users/me"), 3);
    EXPECT_EQ(requestsTo("/users/me/re-login"), 0);
}

TEST_F(FlashScreenFlow, ADesignerIsShownTheDialogThenSignsOutToTheSignInScreen)
{
    start(ScriptedReply::json(200, session("design", true)), true);
    // The dialog lies over the start-up screen, so both routes are expected and not the dialog's
    // alone.
    ASSERT_TRUE(fixture.waitForRoutes({QStringLiteral("/"), QStringLiteral("unsupportedPlatformDialog")}));
    auto *dialog = fixture.navigator->overlay()->findChild<UnsupportedPlatformDialog *>();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dynamic_cast<EntranceEffect *>(dialog->graphicsEffect())) << "it fades in and grows";
    // The effect is there only for the entrance; a null graphicsEffect() is the sign that it has
    // been taken off. The wait is in real time, up to 1000 ms.
    EXPECT_TRUE(oz::test::waitUntil([dialog] { return !dialog->graphicsEffect(); }, 1000)) << "and then paints itself";
    auto *barrier = fixture.navigator->overlay()->findChild<tk::ModalBarrier *>();
    ASSERT_TRUE(barrier);
    EXPECT_EQ(barrier->accessibleName(), "Unsupported platform");
    QTest::mouseClick(barrier, Qt::LeftButton, {}, QPoint(5, 5));
    // A closing dialog would be fading out by now, and popped once it has.
    EXPECT_TRUE(waitForAnimationsToEnd(fixture.window));
    EXPECT_TRUE(runUntilIdle());
    EXPECT_EQ(fixture.navigator->routeNames().size(), 2) << "the barrier does not close the dialog";

    auto *signOut = fixture.navigator->overlay()->findChild<QAbstractButton *>(QStringLiteral("signOutButton"));
    ASSERT_TRUE(signOut);
    signOut->click();
    ASSERT_TRUE(fixture.waitForRoutes({QStringLiteral("/login")}));
    // Reaching the route does not mean that the request has been sent or that the token and the
    // user are gone, so each of them is waited for and not read just once.
    EXPECT_TRUE(oz::test::waitUntil([this] { return requestsTo("/logout") == 1; }));
    EXPECT_TRUE(oz::test::waitUntil([this] { return !fixture.transport.storedToken(); }));
    EXPECT_TRUE(oz::test::waitUntil([] { return !CurrentUser::value(); })) << "the user is forgotten";
}

} // namespace
} // namespace oz::test
