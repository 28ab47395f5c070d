/*
 * Plays the sign-in page from form to destination against a scripted HTTP server, with a clock
 * moved by hand. The fixture's constructor opens the page, so its update request is already under
 * way when a test body starts; each test then scripts further replies, fills the form, submits it
 * and waits for a toast or a stack of route names. After a success the page holds its toast for a
 * fixed time on the fake clock, so the move to the next route happens once a test advances that
 * clock. The update feed shares the server with the sign-in and is filtered out where sign-in
 * requests are counted.
 */
#include "screens/sign_in/login_screen.h"

#include "core/models/current_user.h"
#include "core/repositories/company_repo.h"
#include "data/login_service.h"
#include "providers/session_provider.h"
#include "screens/sign_in/login_form_card.h"
#include "self_update/update_check_notifier.h"
#include "tests/app/screens/testing/screen_flow_fixture.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace oz::test {
namespace {

using namespace std::chrono_literals;

// The organization in this reply is what leads to "/home", and the admin role to the admin shell
// there; the reply without one leads to the organization choice.
const QByteArray kSignedIn = R"({"token":"t1","user":{"id":"u1","name":"Ada","role":"admin","email":"user@example.com",)"
                             R"("organization":{"id":"o1"},"createdAt":"2024-01-02T03:04:05.000Z"}})";
const QByteArray kSignedInWithoutOrganization =
    R"({"token":"t2","user":{"id":"u2","name":"Alice","role":"member","email":"alice@print.example",)"
    R"("createdAt":"2024-01-02T03:04:05.000Z"}})";
const QString kFeedPath = QStringLiteral("/updates/appcast.xml");
// Carries no token: the session of a new account comes from the "/login" request that follows the
// registration.
const QByteArray kRegistered = R"({"user":{"id":"u2","createdAt":"2024-01-02T03:04:05.000Z"}})";

class LoginScreenFlow : public testing::Test
{
protected:
    LoginScreenFlow()
    {
        fixture.transport.server.route("GET", "/companies", ScriptedReply::json(200, "[]"));
        // The screen checks for an update as it opens; this server has none to offer.
        fixture.transport.server.route("GET", kFeedPath, [this](const RecordedRequest &) { return feed; });
        // Pushed after both routes are scripted, because the page sends its update request as it
        // opens.
        fixture.navigator->pushNamed(QStringLiteral("/login"));
        // The cast gives null when another page is on top, which is why each test first asserts
        // the pointer.
        screen = qobject_cast<LoginScreen *>(fixture.navigator->currentPage());
    }

    // The requests of the sign-in itself, without the update check's.
    [[nodiscard]] QList<RecordedRequest> signInRequests() const
    {
        // Arrival order is kept, so index 0 is the first request of the sign-in and index 1 the
        // one after it.
        QList<RecordedRequest> requests;
        for (const RecordedRequest &request : fixture.transport.server.requests())
            if (request.path != kFeedPath)
                requests.append(request);
        return requests;
    }
    // Returns void because ASSERT_TRUE needs it; a missing field ends this helper only, and the
    // calling test runs on with the failure recorded.
    void type(const char *field, const QString &text) const
    {
        auto *edit = screen->form()->findChild<QLineEdit *>(QString::fromLatin1(field));
        ASSERT_TRUE(edit);
        edit->setText(text);
    }

    // Fills the registration form, the confirmation matching the password.
    void fillRegistration(const QString &name, const QString &email, const QString &password) const
    {
        // The mode is switched first, so that the submit that follows registers rather than signs
        // in.
        screen->form()->setSigningIn(false);
        type("nameField", name);
        type("emailField", email);
        type("passwordField", password);
        type("confirmationField", password);
    }

    // The click runs its handlers before it returns, so a test may look at the loading state or a
    // local check's toast straight after it. A disabled button ignores the click.
    void submit() const { screen->form()->findChild<QAbstractButton *>(QStringLiteral("submitButton"))->click(); }

    // Waits for the requests so far to be answered and the success to be shown, then lets the
    // success toast's pause pass.
    void passFeedbackPause(int requests)
    {
        // The number is a lower bound on sign-in requests: 1 for a plain sign-in, 2 for a
        // registration with its login.
        ASSERT_TRUE(oz::test::waitUntil([&] { return signInRequests().size() >= requests; }));
        // The signed-in phase has to be reached before the clock moves, since time advanced before
        // the pause has begun would not count toward it.
        ASSERT_TRUE(oz::test::waitUntil([this] { return fixture.container.read(signInNotifierProvider).phase == SignInPhase::signedIn; }));
        clock.advance(LoginScreen::toastFeedbackDuration);
    }

    // Counts over everything the server received, so unlike signInRequests it can also count the
    // update feed.
    [[nodiscard]] int requestsTo(const QString &path) const
    {
        return int(std::ranges::count_if(fixture.transport.server.requests(),
                                         [&path](const RecordedRequest &request) { return request.path == path; }));
    }

    // The index counts sign-in requests only. An index past the end yields a default request,
    // since value() checks its range.
    [[nodiscard]] tk::Json sentBody(int index) const
    {
        return tk::Json::parse(signInRequests().value(index).body.toStdString());
    }

    // Declared before the fixture, as the feed is, so both exist before the screen does and
    // outlive it and the server handler that reads the feed.
    tk::FakeClock clock{QDateTime(QDate(2026, 12, 15), QTime(9, 0))};
    // Read anew for each feed request, so a test changes what the next check finds by assigning to
    // it.
    ScriptedReply feed = ScriptedReply::json(404, "{}");
    ScreenFlowFixture fixture;
    // Borrowed from the navigator; not to be used once the page has been left.
    LoginScreen *screen = nullptr;
};

TEST_F(LoginScreenFlow, SignsInWithTheAddressTidiedAndThePasswordAsTypedThenGoesHome)
{
    ASSERT_TRUE(screen);
    fixture.transport.server.route("POST", "/login", ScriptedReply::json(200, kSignedIn));
    type("emailField", QStringLiteral(" User@Example.COM "));
    type("passwordField", QStringLiteral(" pass word "));
    submit();
    EXPECT_TRUE(screen->form()->isLoading());

    ASSERT_TRUE(oz::test::waitUntil([this] { return ScreenFlowFixture::toast() == "Login successful"; }));
    EXPECT_EQ(sentBody(0), tk::Json({{"email", "user@example.com"}, {"password", " pass word "}}));
    // A round trip gives a request already sent the time to arrive, so the zero count below means
    // that none was made.
    ASSERT_TRUE(fixture.transport.roundTrip());
    EXPECT_EQ(requestsTo("/companies"), 0) << "the companies are asked for after the pause";
    EXPECT_EQ(fixture.navigator->routeNames(), QStringList{"/login"}) << "the success toast is shown for a while first";
    clock.advance(LoginScreen::toastFeedbackDuration);

    ASSERT_TRUE(fixture.waitForRoutes({QStringLiteral("/home")}));
    EXPECT_EQ(fixture.navigator->currentPage()->objectName(), "adminDesktopShell");
    EXPECT_GE(requestsTo("/companies"), 1);
}

// One submit causes two requests, "/register" and then "/login". The name is trimmed to "Alice",
// and the role "member" is sent though the form was given none.
TEST_F(LoginScreenFlow, RegistersThenSignsInAndOffersTheOrganizationChoice)
{
    ASSERT_TRUE(screen);
    fixture.transport.server.route("POST", "/register", ScriptedReply::json(201, kRegistered));
    fixture.transport.server.route("POST", "/login", ScriptedReply::json(200, kSignedInWithoutOrganization));
    fillRegistration(QStringLiteral("  Alice  "), QStringLiteral("alice@print.example"), QStringLiteral("secret"));
    submit();

    ASSERT_TRUE(oz::test::waitUntil([this] { return ScreenFlowFixture::toast() == "Registration successful"; }));
    EXPECT_EQ(signInRequests().value(0).path, "/register");
    EXPECT_EQ(sentBody(0)["name"], "Alice");
    EXPECT_EQ(sentBody(0)["role"], "member");
    EXPECT_EQ(signInRequests().value(1).path, "/login");
    passFeedbackPause(2);
    ASSERT_TRUE(fixture.waitForRoutes({QStringLiteral("/create-join-organization")}));
    EXPECT_EQ(fixture.navigator->currentPage()->objectName(), "createJoinOrganizationScreen");
}

TEST_F(LoginScreenFlow, AFailedSignInShowsTheReasonAndGivesTheFormBack)
{
    ASSERT_TRUE(screen);
    struct Row {
        const char *name;
        ScriptedReply reply;
        QString toast;
    };
    // Neither toast quotes the server: the 401's "bad" becomes a fixed text, and the HTML page of
    // the 500 becomes the service's own message.
    const Row rows[] = {
        {"refused", ScriptedReply::json(401, R"({"error":"bad"})"), QStringLiteral("Invalid Credentials")},
        {"server_fault_page", ScriptedReply{.status = 500, .body = "<html><body>Internal Server Error</body></html>",
                                            .headers = {{"Content-Type", "text/html"}}},
         QString::fromLatin1(LoginService::kServerFaultLogin)},
    };
    // The rows share one page, so the second also proves that the form handed back after the first
    // failure can be submitted again.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        fixture.transport.server.route("POST", "/login", row.reply);
        type("emailField", QStringLiteral("user@example.com"));
        type("passwordField", QStringLiteral("wrong"));
        submit();

        // The expected text is part of the wait because the first row's toast may still be showing
        // while the second row runs.
        ASSERT_TRUE(oz::test::waitUntil([this, &row] { return !screen->form()->isLoading() && ScreenFlowFixture::toast() == row.toast; }))
            << ScreenFlowFixture::toast().toStdString();
        EXPECT_EQ(fixture.navigator->routeNames(), QStringList{"/login"});
        EXPECT_TRUE(screen->form()->findChild<QLineEdit *>(QStringLiteral("emailField"))->isEnabled());
        EXPECT_FALSE(CurrentUser::value());
    }
}

TEST_F(LoginScreenFlow, LocalChecksNeverReachTheServer)
{
    ASSERT_TRUE(screen);
    // "Bob" has three characters, one fewer than the display name needs; the other fields are
    // filled so that the name is what stops the submit.
    fillRegistration(QStringLiteral("Bob"), QStringLiteral("bob@print.example"), QStringLiteral("secret"));
    submit();
    EXPECT_EQ(ScreenFlowFixture::toast(), "Please enter a display name of at least 4 characters");
    EXPECT_FALSE(screen->form()->isLoading());
    ASSERT_TRUE(fixture.transport.roundTrip());
    EXPECT_TRUE(signInRequests().isEmpty());
}

TEST_F(LoginScreenFlow, OpeningTheScreenOffersANewerRelease)
{
    ASSERT_TRUE(screen);
    QList<RecordedRequest> feedRequests;
    ASSERT_TRUE(oz::test::waitUntil([&] {
        // Emptied on each poll, or the same request would be added again and spoil the count
        // below.
        feedRequests.clear();
        for (const RecordedRequest &request : fixture.transport.server.requests())
            if (request.path == kFeedPath)
                feedRequests.append(request);
        return !feedRequests.isEmpty();
    }));
    EXPECT_EQ(feedRequests.size(), 1);
    EXPECT_FALSE(feedRequests.constFirst().hasHeader("Authorization"));
    // A page that opens while a check runs joins it: the next one asks once this one ended.
    ASSERT_TRUE(oz::test::waitUntil([this] { return !fixture.container.read(updateCheckProvider).checking; }));

    // Set only now, so the first check has found nothing and the dialog can come only from the
    // check of the second page.
    feed = ScriptedReply{.status = 200,
                      .body = "<rss><channel><item><sparkle:shortVersionString>9.0.0</sparkle:shortVersionString>"
                              "<description><![CDATA[<ul><li><b>New</b> things</li></ul>]]></description>"
                              "<enclosure sparkle:os=\"linux\" url=\"http://127.0.0.1:1/u.zip\"/></item></channel></rss>",
                      .headers = {{"Content-Type", "application/xml"}}};
    fixture.navigator->pushNamed(QStringLiteral("/login"));
    // Pushing stacks a second "/login" on the first, and the dialog counts as a route above both.
    EXPECT_TRUE(fixture.waitForRoutes({QStringLiteral("/login"), QStringLiteral("/login"), QStringLiteral("updateVersionDialog")}));
}

TEST_F(LoginScreenFlow, AShellOpenedWhileTheCheckRunsOffersTheReleaseOnce)
{
    ASSERT_TRUE(screen);
    // Answered after the sign-in: the sign-in page is gone by then, and the shell's own check
    // joins the one that runs.
    feed = ScriptedReply{.status = 200,
                         .body = "<rss><channel><item><sparkle:shortVersionString>9.0.0</sparkle:shortVersionString>"
                                 "<description><![CDATA[<ul><li><b>New</b> things</li></ul>]]></description>"
                                 "<enclosure sparkle:os=\"linux\" url=\"http://127.0.0.1:1/u.zip\"/></item></channel></rss>",
                         .headers = {{"Content-Type", "application/xml"}},
                         .delay = 1500ms};
    // The login reply has no delay, so the sign-in overtakes the feed's 1.5 seconds and the shell
    // opens with the check still running.
    fixture.transport.server.route("POST", "/login", ScriptedReply::json(200, kSignedIn));
    type("emailField", QStringLiteral("user@example.com"));
    type("passwordField", QStringLiteral("secret"));
    submit();
    passFeedbackPause(1);
    // Waiting for "/home" alone first shows that the shell was there before the dialog.
    ASSERT_TRUE(fixture.waitForRoutes({QStringLiteral("/home")}));
    ASSERT_TRUE(fixture.waitForRoutes({QStringLiteral("/home"), QStringLiteral("updateVersionDialog")}));
    ASSERT_TRUE(fixture.transport.roundTrip());
    // A single feed request shows that the shell joined the running check instead of starting its
    // own.
    EXPECT_EQ(requestsTo(kFeedPath), 1);
    EXPECT_EQ(fixture.navigator->routeNames(), (QStringList{"/home", "updateVersionDialog"}));
}

} // namespace
} // namespace oz::test
